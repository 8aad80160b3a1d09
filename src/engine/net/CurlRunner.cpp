/*
 * Runs one HTTP job at a time on the calling thread, over a curl multi handle kept for the
 * runner's lifetime. perform sets up an easy handle, steps it until it finishes, fails or is
 * cancelled, and reports each outcome as an HttpResult. The data and progress callbacks reach the
 * job through a TransferContext and abort when either stop flag is set. wake cuts a wait short so
 * that a flag set from another thread is noticed sooner.
 */
#include "engine/net/CurlRunner.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include <fmt/format.h>

namespace engine {

namespace {

// Only plain web transfers, also after a redirect: an answer must never make
// the client read a local file or talk another protocol.
constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kConnectTimeoutSeconds = 30;
// Used when the job gives zero or a negative timeout; the limit covers the whole transfer,
// connecting included.
constexpr long kDefaultTimeoutSeconds = 60;
// Longest single wait; bounds how late a cancel set between callbacks is seen.
constexpr int kPollMilliseconds = 50;
constexpr long kStatusOk = 200;
constexpr const char* kCancelledText = "cancelled";

// Global setup must not run twice at once, so however many runners are created, one call does it.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What libcurl's callbacks reach through their user pointer.
struct TransferContext {
    const HttpJob& job;
    const std::atomic<bool>& stopping;
    std::string body;

    bool shouldAbort() const {
        // Relaxed order is enough: the flags only say stop and publish no other data.
        return stopping.load(std::memory_order_relaxed) ||
               job.state->cancelled.load(std::memory_order_relaxed);
    }
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* context = static_cast<TransferContext*>(user);
    if (context->shouldAbort()) return 0;  // a short count aborts the transfer
    context->body.append(data, size * count);
    return size * count;
}

int onProgress(void* user, curl_off_t totalDown, curl_off_t receivedDown, curl_off_t, curl_off_t) {
    auto* context = static_cast<TransferContext*>(user);
    // The total is 0 while the length is unknown; progress then keeps its last value and the
    // division is avoided.
    if (totalDown > 0) {
        // Rounds down: 999 of 1000 bytes gives 99.
        const curl_off_t percent = std::min<curl_off_t>(receivedDown * 100 / totalDown, 100);
        context->job.state->progress.store(static_cast<int>(percent), std::memory_order_relaxed);
    }
    // Any value other than zero makes curl abort the transfer.
    return context->shouldAbort() ? 1 : 0;
}

HttpResult failure(const HttpJob& job, std::string why) {
    HttpResult result;
    result.id = job.id;
    result.errorText = std::move(why);
    return result;
}

}  // namespace

CurlRunner::CurlRunner() {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

CurlRunner::~CurlRunner() {
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Waking is the multi call that curl allows from another thread during a poll. It cancels nothing
// by itself; the flag has to be set first.
void CurlRunner::wake() {
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

HttpResult CurlRunner::perform(const HttpJob& job, const std::atomic<bool>& stopping) {
    TransferContext context{job, stopping, {}};
    if (context.shouldAbort()) return failure(job, kCancelledText);
    CURLM* multi = static_cast<CURLM*>(multi_);
    CURL* easy = curl_easy_init();
    if (!multi || !easy) {
        if (easy) curl_easy_cleanup(easy);
        return failure(job, "could not start a transfer");
    }

    // Starts empty, so a first character tells later whether curl wrote a message. Like the
    // context, it has to outlive the easy handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name; the peer check alone covers
    // only its chain.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for timeouts, which would be unsuitable in a threaded program.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT,
                     job.timeoutSeconds > 0 ? static_cast<long>(job.timeoutSeconds) : kDefaultTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &context);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &context);
    if (job.method == HttpMethod::Post) {
        headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
        // No "100-continue" round trip before a large form.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // An explicit size lets the body contain zero bytes. Curl doesn't copy the data, so
        // job.body must stay unchanged until the transfer is over.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.body.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    curl_multi_add_handle(multi, easy);
    CURLcode code = CURLE_OK;
    bool finished = false;
    std::string multiError;
    for (;;) {
        int running = 0;
        const CURLMcode step = curl_multi_perform(multi, &running);
        if (step != CURLM_OK) {
            multiError = curl_multi_strerror(step);
            break;
        }
        int queued = 0;
        // The transfer's own result arrives only through this queue, so it is read before deciding
        // whether to leave the loop.
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                code = message->data.result;
                finished = true;
            }
        }
        // Nothing running and no result also ends the loop, which would otherwise poll forever.
        if (finished || running == 0 || context.shouldAbort()) break;
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }

    long status = 0;
    // Read before the handle is freed; stays 0 when no response arrived.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // The handle leaves the multi before it is freed, and the header list goes last because the
    // handle refers to it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);

    HttpResult result = failure(job, {});
    result.statusCode = static_cast<int>(status);
    result.body = std::move(context.body);
    // Checked first, since an abort also shows up as a curl error; a transfer that finished just
    // as it was cancelled counts as cancelled too.
    if (context.shouldAbort()) {
        result.errorText = kCancelledText;
    } else if (!multiError.empty()) {
        result.errorText = multiError;
    } else if (!finished) {
        result.errorText = "the transfer ended without a result";
    } else if (code != CURLE_OK) {
        result.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (status != kStatusOk) {
        result.errorText = fmt::format("HTTP status {}", status);
    } else {
        result.succeeded = true;
    }
    return result;
}

}  // namespace engine
