#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Object.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/LoopbackServer.h"
#include "support/TempDir.h"

namespace {

using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Ref;
using nettest::Gate;
using nettest::LoopbackServer;

// Generous bounds on waiting for the other threads; no test measures speed.
constexpr auto kBound = std::chrono::seconds(20);
constexpr auto kPoll = std::chrono::milliseconds(2);

bool waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

// Everything the callbacks of one test received, in order.
struct Received {
    std::vector<HttpResponse> responses;
    HttpRequest::Callback callback() {
        return [this](const HttpResponse& response) { responses.push_back(response); };
    }
};

Ref<HttpRequest> makeRequest(HttpMethod method, const std::string& url, Received& received,
                             const std::string& tag = "t", int type = 0) {
    Ref<HttpRequest> request = HttpRequest::create();
    request->setMethod(method);
    request->setUrl(url);
    request->setTag(tag);
    request->setRequestType(type);
    request->setCallback(received.callback());
    return request;
}

// Runs frames until `count` completions have arrived.
bool pumpUntil(HttpClient& client, Received& received, std::size_t count) {
    return waitUntil([&] {
        client.dispatchCompleted();
        return received.responses.size() >= count;
    });
}

HttpResponse fetchOne(HttpClient& client, Ref<HttpRequest> request, Received& received) {
    const std::size_t before = received.responses.size();
    EXPECT_TRUE(client.send(request));
    EXPECT_TRUE(pumpUntil(client, received, before + 1));
    return received.responses.size() > before ? received.responses[before] : HttpResponse{};
}

// A route that always answers.
void addPing(LoopbackServer& server) {
    server.http().Get("/ping", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("pong", "text/plain");
    });
}

class HttpClientTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::ReleasePool::get().drain(); }

    LoopbackServer server_;
};

TEST_F(HttpClientTest, PostDeliversTheFormBodyExactlyAndReturnsTagAndType) {
    std::string method, contentType, body;
    server_.http().Post("/upload", [&](const httplib::Request& req, httplib::Response& res) {
        method = req.method;
        contentType = req.get_header_value("Content-Type");
        body = req.body;
        res.set_content("42", "text/plain");
    });
    ASSERT_TRUE(server_.start());
    HttpClient client;
    Received received;
    const std::string form = "name=a%26b&data=H4sIAAAA+/=&text=caf\xc3\xa9 ~|#&empty=";
    Ref<HttpRequest> request = makeRequest(HttpMethod::Post, server_.url("/upload"), received, "c_12", 13);
    request->setBody(form);

    const HttpResponse response = fetchOne(client, request, received);
    EXPECT_EQ(method, "POST");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(body, form);
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, "42");
    EXPECT_EQ(response.errorText, "");
    EXPECT_EQ(response.tag, "c_12");
    EXPECT_EQ(response.requestType, 13);
    EXPECT_EQ(response.request, request.get());
    EXPECT_FALSE(request->isInFlight());
}

TEST_F(HttpClientTest, GetReturnsTheBody) {
    std::string method, query;
    server_.http().Get("/audio/download/77", [&](const httplib::Request& req, httplib::Response& res) {
        method = req.method;
        query = req.get_param_value("x");
        res.set_content(std::string("ID3\0\x01\x02", 6), "audio/mpeg");
    });
    ASSERT_TRUE(server_.start());
    HttpClient client;
    Received received;
    const HttpResponse response =
        fetchOne(client, makeRequest(HttpMethod::Get, server_.url("/audio/download/77?x=1"), received, "77"),
                 received);
    EXPECT_EQ(method, "GET");
    EXPECT_EQ(query, "1");
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, std::string("ID3\0\x01\x02", 6));
    EXPECT_EQ(response.tag, "77");
}

TEST_F(HttpClientTest, AnyStatusButOkIsAFailure) {
    server_.http().Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        // 204 and 304 carry no body by definition.
        if (res.status != 204 && res.status != 304) res.set_content("1", "text/plain");
    });
    ASSERT_TRUE(server_.start());
    HttpClient client;
    Received received;
    for (int status : {201, 204, 304, 404, 500, 503}) {
        SCOPED_TRACE(status);
        const HttpResponse response = fetchOne(
            client, makeRequest(HttpMethod::Get, server_.url("/status/" + std::to_string(status)), received),
            received);
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.statusCode, status) << response.errorText;
        EXPECT_NE(response.errorText, "");
    }
}

TEST_F(HttpClientTest, ATimeOutIsAFailure) {
    server_.http().Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
        server_.waitForRelease();
        res.set_content("late", "text/plain");
    });
    ASSERT_TRUE(server_.start());
    HttpClient client;
    Received received;
    Ref<HttpRequest> request = makeRequest(HttpMethod::Get, server_.url("/stall"), received);
    request->setTimeoutSeconds(1);
    const HttpResponse response = fetchOne(client, request, received);
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_NE(response.errorText, "");
}

TEST_F(HttpClientTest, ARefusedConnectionIsAFailure) {
    // A bound socket that does not listen refuses every connection.
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    HttpClient client;
    Received received;
    const HttpResponse response = fetchOne(client, makeRequest(HttpMethod::Post, url, received), received);
    ::close(socketFd);
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_NE(response.errorText, "");
}

// A local file that a client allowing file:// would happily return.
std::string writeSecret(const testsupport::TempDir& dir) {
    const std::string path = dir.file("secret.txt");
    std::ofstream(path) << "not for the network";
    return path;
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAddressesAreFetched) {
    ASSERT_TRUE(server_.start());
    testsupport::TempDir dir;
    const std::string secret = writeSecret(dir);
    HttpClient client;
    Received received;
    for (const std::string& url :
         {"file://" + secret, "ftp://127.0.0.1:" + std::to_string(server_.port()) + "/x",
          "dict://127.0.0.1:" + std::to_string(server_.port()) + "/d"}) {
        SCOPED_TRACE(url);
        const HttpResponse response = fetchOne(client, makeRequest(HttpMethod::Get, url, received), received);
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.errorText, "");
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToHttpAndHttps) {
    testsupport::TempDir dir;
    const std::string secret = writeSecret(dir);
    server_.http().Get("/final", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("song bytes", "audio/mpeg");
    });
    server_.http().Get("/moved", [](const httplib::Request& req, httplib::Response& res) {
        res.set_redirect(req.get_param_value("to"));
    });
    ASSERT_TRUE(server_.start());
    HttpClient client;
    Received received;
    struct Case {
        std::string target;
        bool followed;
    };
    const Case cases[] = {
        {server_.url("/final"), true},
        {"file://" + secret, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const std::string url = server_.url("/moved?to=" + httplib::detail::encode_query_param(c.target));
        const HttpResponse response = fetchOne(client, makeRequest(HttpMethod::Get, url, received), received);
        EXPECT_EQ(response.succeeded, c.followed);
        EXPECT_EQ(response.body.find("not for the network"), std::string::npos);
        if (c.followed) {
            EXPECT_EQ(response.body, "song bytes");
        }
    }
}

TEST_F(HttpClientTest, CompletionsArriveInOrderOnePerDispatchAndNeverInsideSend) {
    server_.http().Get(R"(/echo/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.matches[1], "text/plain");
    });
    ASSERT_TRUE(server_.start());
    HttpClient client;
    Received received;
    std::vector<Ref<HttpRequest>> requests;
    for (const char* name : {"a", "b", "c"}) {
        requests.push_back(
            makeRequest(HttpMethod::Get, server_.url(std::string("/echo/") + name), received, name));
        ASSERT_TRUE(client.send(requests.back()));
    }
    requests.clear();  // the client holds them until they complete
    ASSERT_TRUE(waitUntil([&] { return client.completedWaiting() == 3; }));

    // Finished requests are waiting, yet sending delivers none of them.
    Ref<HttpRequest> late = makeRequest(HttpMethod::Get, server_.url("/echo/d"), received, "d");
    ASSERT_TRUE(client.send(late));
    EXPECT_TRUE(received.responses.empty());

    for (std::size_t delivered = 1; delivered <= 3; ++delivered) {
        EXPECT_TRUE(client.dispatchCompleted());
        ASSERT_EQ(received.responses.size(), delivered);
    }
    ASSERT_TRUE(pumpUntil(client, received, 4));
    EXPECT_FALSE(client.dispatchCompleted());
    std::vector<std::string> order;
    for (const HttpResponse& response : received.responses)
        order.push_back(response.tag + "=" + response.body);
    EXPECT_EQ(order, (std::vector<std::string>{"a=a", "b=b", "c=c", "d=d"}));
}

TEST_F(HttpClientTest, ACallbackMaySendAndDropItsOwnRequest) {
    addPing(server_);
    ASSERT_TRUE(server_.start());
    HttpClient client;
    Received received;
    Ref<HttpRequest> first = HttpRequest::create();
    first->setUrl(server_.url("/ping"));
    first->setCallback([&](const HttpResponse& response) {
        received.responses.push_back(response);
        response.request->setCallback(nullptr);
        first.reset();
        EXPECT_TRUE(client.send(makeRequest(HttpMethod::Get, server_.url("/ping"), received, "second")));
        EXPECT_EQ(response.tag, "");  // still readable after the callbacks above
    });
    ASSERT_TRUE(client.send(first));
    ASSERT_TRUE(pumpUntil(client, received, 1));
    EXPECT_EQ(received.responses.size(), 1u);  // the second was not delivered in the same call
    ASSERT_TRUE(pumpUntil(client, received, 2));
    EXPECT_EQ(received.responses[1].tag, "second");
}

TEST_F(HttpClientTest, SendRefusesNullAndARequestStillInFlight) {
    addPing(server_);
    ASSERT_TRUE(server_.start());
    HttpClient client;
    Received received;
    Ref<HttpRequest> request = makeRequest(HttpMethod::Get, server_.url("/ping"), received);
    EXPECT_FALSE(client.send(nullptr));
    ASSERT_TRUE(client.send(request));
    EXPECT_FALSE(client.send(request));
    ASSERT_TRUE(pumpUntil(client, received, 1));
    EXPECT_TRUE(client.send(request));  // once answered it may go again
    ASSERT_TRUE(pumpUntil(client, received, 2));
    EXPECT_FALSE(client.dispatchCompleted());
}

TEST_F(HttpClientTest, ProgressReachesOneHundredOnALargeBody) {
    const std::string song(3 * 1024 * 1024 + 17, 'm');
    server_.http().Get("/song", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(song, "audio/mpeg");
    });
    ASSERT_TRUE(server_.start());
    HttpClient client;
    Received received;
    Ref<HttpRequest> request = makeRequest(HttpMethod::Get, server_.url("/song"), received);
    request->setTimeoutSeconds(600);
    const HttpResponse response = fetchOne(client, request, received);
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body.size(), song.size());
    EXPECT_EQ(request->getProgress(), 100);
}

TEST_F(HttpClientTest, CancelAbortsARunningAndAQueuedRequestEachCompletingOnceAsFailed) {
    constexpr std::size_t kTotal = 1024 * 1024;
    constexpr std::size_t kFirstPart = 64 * 1024;
    std::atomic<int> queuedArrived{0};
    server_.http().Get("/song", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(kTotal, "audio/mpeg", [&](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset == 0) return sink.write(std::string(kFirstPart, 's').data(), kFirstPart);
            server_.waitForRelease();
            return false;
        });
    });
    server_.http().Get("/queued", [&](const httplib::Request&, httplib::Response& res) {
        ++queuedArrived;
        res.set_content("x", "text/plain");
    });
    addPing(server_);
    ASSERT_TRUE(server_.start());
    HttpClient client;
    Received received;
    Ref<HttpRequest> running = makeRequest(HttpMethod::Get, server_.url("/song"), received, "running");
    Ref<HttpRequest> queued = makeRequest(HttpMethod::Get, server_.url("/queued"), received, "queued");
    ASSERT_TRUE(client.send(running));
    ASSERT_TRUE(client.send(queued));
    ASSERT_TRUE(waitUntil([&] { return running->getProgress() > 0; }));
    EXPECT_EQ(running->getProgress(), static_cast<int>(kFirstPart * 100 / kTotal));

    queued->cancel();
    running->cancel();
    // A later request: any repeated completion of the cancelled ones would come before it.
    ASSERT_TRUE(client.send(makeRequest(HttpMethod::Get, server_.url("/ping"), received, "after")));
    ASSERT_TRUE(pumpUntil(client, received, 3));
    EXPECT_FALSE(client.dispatchCompleted());

    ASSERT_EQ(received.responses.size(), 3u);
    EXPECT_EQ(received.responses[0].tag, "running");
    EXPECT_FALSE(received.responses[0].succeeded);
    EXPECT_EQ(received.responses[1].tag, "queued");
    EXPECT_FALSE(received.responses[1].succeeded);
    EXPECT_EQ(received.responses[2].tag, "after");
    EXPECT_TRUE(received.responses[2].succeeded);
    EXPECT_EQ(queuedArrived.load(), 0);
    EXPECT_TRUE(running->isCancelled());
}

TEST_F(HttpClientTest, ACancelAfterTheTransferEndedStillCompletesAsFailed) {
    addPing(server_);
    ASSERT_TRUE(server_.start());
    HttpClient client;
    Received received;
    Ref<HttpRequest> request = makeRequest(HttpMethod::Get, server_.url("/ping"), received);
    ASSERT_TRUE(client.send(request));
    // Whole on the worker, its answer not yet delivered: the game cancels now.
    ASSERT_TRUE(waitUntil([&] { return client.completedWaiting() == 1; }));
    request->cancel();
    ASSERT_TRUE(client.dispatchCompleted());
    ASSERT_EQ(received.responses.size(), 1u);
    EXPECT_FALSE(received.responses[0].succeeded);
    EXPECT_EQ(received.responses[0].errorText, "cancelled");
    EXPECT_FALSE(client.dispatchCompleted());
}

TEST_F(HttpClientTest, ShutdownDoesNotWaitForAHangingTransfer) {
    Gate arrived;
    std::atomic<bool> shutdownReturned{false};
    server_.http().Post("/backup", [&](const httplib::Request&, httplib::Response& res) {
        arrived.open();
        server_.waitForRelease();
        res.set_content("1", "text/plain");
    });
    ASSERT_TRUE(server_.start());
    // Should shutdown block on the server, this releases it so the test ends
    // (and fails) instead of hanging.
    std::thread watchdog([&] {
        if (!waitUntil([&] { return shutdownReturned.load(); })) server_.release();
    });

    auto client = std::make_unique<HttpClient>();
    Received received;
    Ref<HttpRequest> hanging = makeRequest(HttpMethod::Post, server_.url("/backup"), received);
    hanging->setBody("saveData=abc");
    hanging->setTimeoutSeconds(600);
    ASSERT_TRUE(client->send(hanging));
    ASSERT_TRUE(client->send(makeRequest(HttpMethod::Post, server_.url("/backup"), received)));
    ASSERT_TRUE(arrived.waitFor(std::chrono::duration_cast<std::chrono::milliseconds>(kBound)));

    client.reset();
    const bool releasedFirst = server_.isReleased();
    shutdownReturned = true;
    server_.release();
    watchdog.join();

    EXPECT_FALSE(releasedFirst);
    EXPECT_TRUE(received.responses.empty());
    EXPECT_FALSE(hanging->isInFlight());
}

TEST_F(HttpClientTest, NoRequestIsSentAfterShutdown) {
    HttpClient client;
    client.shutdown();
    Received received;
    EXPECT_FALSE(client.send(makeRequest(HttpMethod::Get, "http://127.0.0.1:1/", received)));
    EXPECT_FALSE(client.dispatchCompleted());
}

// A self-signed certificate for 127.0.0.1 that no system store trusts, made
// only for this test.
constexpr const char* kUntrustedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUB+kj1yJZD9jWUGUnjEKJCsltaBwwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyODIyNDQ1OVoYDzIxMjYxMjA0
MjI0NDU5WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAS6ee8BZegMXX73x4BqSYv6uLMSuh0yPEGO4KsVR42mb1GcjNVHDOLO
3os8Sxpg+1QD085MO5FgaQJEXqpV+MLZo2QwYjAdBgNVHQ4EFgQUtn4uGD1an88i
TR3Cab1Ifa/AeZcwHwYDVR0jBBgwFoAUtn4uGD1an88iTR3Cab1Ifa/AeZcwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQCDFCrDrahUWTiLDIf2hFbPfLxE/zx3nMNFiIgT0HasqAIhAM/nNAecYOzZlUPy
Mi44dciDOwSRZl5lS9j+WEaXJMb7
-----END CERTIFICATE-----
)";
constexpr const char* kUntrustedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgOjQAUw6aqKYCfC/U
q+2LQhX0NBlkBrLy8VNwZSKuO3yhRANCAAS6ee8BZegMXX73x4BqSYv6uLMSuh0y
PEGO4KsVR42mb1GcjNVHDOLO3os8Sxpg+1QD085MO5FgaQJEXqpV+MLZ
-----END PRIVATE KEY-----
)";

TEST(HttpClientTls, AServerWithAnUntrustedCertificateIsRefused) {
    testsupport::TempDir dir;
    std::ofstream(dir.file("cert.pem")) << kUntrustedCertificate;
    std::ofstream(dir.file("key.pem")) << kUntrustedKey;
    std::atomic<int> served{0};
    LoopbackServer server(dir.file("cert.pem"), dir.file("key.pem"));
    server.http().Get("/", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("1", "text/plain");
    });
    ASSERT_TRUE(server.start());
    HttpClient client;
    Received received;
    const HttpResponse response =
        fetchOne(client, makeRequest(HttpMethod::Get, server.url("/"), received), received);
    EXPECT_FALSE(response.succeeded);
    EXPECT_NE(response.errorText.find("certificate"), std::string::npos) << response.errorText;
    EXPECT_EQ(served.load(), 0);
    engine::ReleasePool::get().drain();
}

}  // namespace
