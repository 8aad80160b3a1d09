#pragma once
// The local online service in a child process, on a port it picks, with its
// data in a scratch folder.

#include <string>

#include "LineChild.h"
#include "support/TempDir.h"

namespace apptest {

class LocalService {
  public:
    explicit LocalService(const testsupport::TempDir& temp)
        : child_(ZV_SERVER_PROGRAM, {"--listen", "127.0.0.1:0", "--data-dir", temp.file("service")}, {},
                 temp.file("service.err")) {
        if (auto line = child_.readLine(60)) url_ = *line;
    }
    // Empty when it did not start.
    const std::string& url() const { return url_; }

  private:
    LineChild child_;
    std::string url_;
};

}  // namespace apptest
