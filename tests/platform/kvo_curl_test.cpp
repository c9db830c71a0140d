#include "platform/kvo_curl.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "tests/paths.h"
#include "tests/platform/local_server.h"

namespace kvo {
namespace {

using testing::HasSubstr;
using testing::Not;
using tolvar::test::LocalServer;

class Http : public testing::Test {
 protected:
  int send(const Fields& fields = {}, const std::string& extra = {}) {
    return curl_.sendAndReceive("127.0.0.1", server_.port(), fields, "act", reply_, extra);
  }
  int download(const std::string& address, const std::string& file) {
    return curl_.sendAndSave(address, server_.port(), {}, "ignored", reply_, file);
  }

  LocalServer server_{{"{}"}};
  tolvar::test::TempDir folder_;
  KVOCurl curl_;
  std::string reply_;
};

// The checksums were computed with Python's hashlib.
TEST_F(Http, PostsExactBodiesPastAnyProxy) {
  setenv("http_proxy", ("127.0.0.1:" + std::to_string(tolvar::test::closedPort())).c_str(), 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  curl_.setKey("secret");
  EXPECT_EQ(send({{"b", "1"}, {"a", "x y"}}), KVOCurl::kSuccess);
  curl_.setToken("77");
  send({{"k n", "-_.!'()*~\xE4\xB8\xAD"}}, "more");
  send();

  const auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].path, "/act");
  EXPECT_EQ(requests[0].body, "a=x%20y&b=1&cs=569bef10c69ee59ec7c532cae3f0b25d");
  EXPECT_EQ(requests[1].body, "k n=%2d%5f%2e!'()*~%e4%b8%ad&cs=e65241d4457ffc1b6dd39b7e7e08800f");
  EXPECT_EQ(requests[2].body, "");
  EXPECT_EQ(reply_, "{}");
}

TEST_F(Http, RepliesHaveSizeLimits) {
  server_.answerWith({std::string(40'959, 'x')});
  EXPECT_EQ(send(), KVOCurl::kSuccess);
  EXPECT_EQ(reply_.size(), 40'959u);
  server_.answerWith({std::string(40'960, 'x')});
  EXPECT_EQ(send(), KVOCurl::kFailure);

  server_.answerWith({std::string(809'599, 'x')});
  EXPECT_EQ(download("127.0.0.1", ""), KVOCurl::kSuccess);
  EXPECT_EQ(reply_.size(), 809'599u);
  server_.answerWith({std::string(809'600, 'x')});
  EXPECT_EQ(download("127.0.0.1", ""), KVOCurl::kFailure);
}

TEST_F(Http, TellsAnUnreachableServerFromOtherFailures) {
  server_.answerWith({"body", 500});
  EXPECT_EQ(send(), KVOCurl::kFailure);
  EXPECT_THAT(reply_, AllOf(HasSubstr("500"), Not(HasSubstr("body"))));

  EXPECT_EQ(curl_.sendAndReceive("127.0.0.1", tolvar::test::closedPort(), {}, "act", reply_), KVOCurl::kUnreachable);

  server_.answerWith({.hang = true});
  curl_.setTimeout(std::chrono::milliseconds(200));
  EXPECT_EQ(send(), KVOCurl::kUnreachable);
  EXPECT_THAT(reply_, HasSubstr("timed out"));
}

TEST_F(Http, DownloadsOnlyFromTheWebAndOnlyIntoAWrittenFile) {
  const std::string file = folder_.path() / "a.png";
  const std::string bytes("a\0b", 3);
  server_.answerWith({bytes});
  reply_ = "untouched";
  EXPECT_EQ(download("http://127.0.0.1:1/files/a.png", file), KVOCurl::kSuccess);
  EXPECT_EQ(server_.requests().at(0).path, "/files/a.png");
  EXPECT_EQ(engine::files::readPath(file), bytes);
  EXPECT_EQ(reply_, "untouched");

  const std::string copy = folder_.path() / "copy";
  EXPECT_EQ(download("file://" + file, copy), KVOCurl::kFailure);
  EXPECT_EQ(engine::files::readPath(copy), "");
  EXPECT_EQ(download("127.0.0.1/a", "/dev/full"), KVOCurl::kFailure);
  server_.answerWith({""});
  EXPECT_EQ(download("127.0.0.1/a", folder_.path() / "no/such/folder"), KVOCurl::kFailure);
}

TEST_F(Http, TheExchangeLogHoldsNoSecret) {
  engine::files::setWritablePath(folder_.path());
  for (const char* reply : {R"({"err":0,"token":"hush","list":[{"fight_token":"hush"}]})", R"({"token":"hush")"}) {
    server_.answerWith({reply});
    curl_.sendAndReceiveWithLog("127.0.0.1", server_.port(), {{"name", "ann"}, {"pass", "hush"}}, "login", reply_);
    EXPECT_EQ(reply_, reply);
  }
  EXPECT_THAT(*engine::files::readPath(folder_.path() / "exchanges.log"),
              AllOf(HasSubstr("/login[name=ann,pass=,]\n"), HasSubstr(" success: "), HasSubstr("\"err\":0"),
                    HasSubstr(" failure: "), Not(HasSubstr("hush"))));
}

}  // namespace
}  // namespace kvo
