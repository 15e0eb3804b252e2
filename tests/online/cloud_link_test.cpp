/*
 * Checks what a connection reveals when its location is malformed or its server offers no TLS, and
 * how a live link treats requests that hang. The location tests look at the error from Register
 * and at the bytes a local listener receives. The link tests queue requests, hold one with a
 * promise and release it only after the checks, so a link that waited for the held one would hang
 * the test.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

#include "online/online_fixture.h"
#include "platform/format.h"

namespace tormalune {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string kAnn(64, 'a');

TEST(CloudLocation, AMistypedOneIsNotQuoted) {
  // The bracket of the address is not closed, so the location cannot be parsed, and the error must
  // not repeat the text with the password.
  const auto backend = MakeCloudBackend("postgresql://game:hunter2@[::1/db", std::nullopt);
  EXPECT_THAT([&] { backend->Register(kAnn); }, testing::ThrowsMessage<std::runtime_error>(Not(HasSubstr("hunter2"))));
}

// A server on the network must prove itself before an account's secret goes to it.
TEST(CloudLocation, AServerWithoutTlsHearsNoSecret) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free one; getsockname reads back which.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  auto heard = std::async(std::launch::async, [listener] {
    const int peer = accept(listener, nullptr, nullptr);
    std::string bytes(8, '\0');
    // PostgreSQL's request for TLS is eight bytes long. After the refusal, the loop collects
    // whatever the client still sends until it closes the connection.
    if (recv(peer, bytes.data(), bytes.size(), MSG_WAITALL) != 8) bytes.clear();
    send(peer, "N", 1, 0);  // No TLS here.
    char more[4096];
    for (ssize_t got; (got = recv(peer, more, sizeof more, 0)) > 0;) bytes.append(more, static_cast<std::size_t>(got));
    close(peer);
    return bytes;
  });
  const auto backend = MakeCloudBackend(
      Format("postgresql://tormalune_game@127.0.0.1:{0}/tormalune", ntohs(address.sin_port)), std::nullopt);
  EXPECT_THAT([&] { backend->Register(kAnn); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("SSL")));
  const std::string bytes = heard.get();
  close(listener);
  EXPECT_EQ(bytes.size(), 8) << "more than the request for TLS was sent";
  EXPECT_THAT(bytes, Not(HasSubstr(kAnn)));
}

// A request that has begun may change the back end, so its answer is awaited; one still in the queue is given up.
TEST(LiveLink, StepsGoOnWhileARequestHangsAndOnlyOneNotBegunIsGivenUp) {
  TestGame game;
  CloudLink link(game.clock(), MakeCloudBackend("", std::nullopt), CloudPacing::Live);
  std::promise<int> release;
  std::vector<std::string> answers;
  const auto note = [&](const CloudAnswer<int>& answer) {
    answers.push_back(answer.ok() ? NumberText(answer.value) : "canceled");
  };
  std::atomic<bool> begun = false, queued_ran = false;
  link.Ask<int>(
      CloudRequest::CommitSavedGame,
      [&begun, held = release.get_future().share()](CloudBackend&) {
        begun = true;
        return held.get();
      },
      note);
  link.Ask<int>(
      CloudRequest::ReadNode,
      [&queued_ran](CloudBackend&) {
        queued_ran = true;
        return 2;
      },
      note);
  while (!begun) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // One second short of the limit nothing is answered; two more pass it, and only the queued
  // request is canceled.
  game.Wait(CloudLink::kTimeLimitSeconds - 1);
  EXPECT_TRUE(answers.empty());
  game.Wait(2);
  EXPECT_THAT(answers, testing::ElementsAre("canceled"));
  release.set_value(1);
  // The released request finishes on another thread, so this loop gives it real time and steps the
  // game to collect the answer.
  while (answers.size() < 2) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    game.Step();
  }
  EXPECT_THAT(answers, testing::ElementsAre("canceled", "1"));
  EXPECT_FALSE(queued_ran);
}

TEST(LiveLink, QuittingFinishesQuickRequestsAndLeavesAServerThatIsHeldUp) {
  TestGame game;
  std::promise<int> release;
  const auto held = release.get_future().share();
  // Shared ownership keeps the counter alive for requests that may outlast the link.
  const auto done = std::make_shared<std::atomic<int>>(0);
  {
    CloudLink link(game.clock(), MakeCloudBackend("", std::nullopt), CloudPacing::Live);
    link.Ask<int>(CloudRequest::CommitSavedGame, [done](CloudBackend&) { return ++*done; }, {});
    link.Ask<int>(CloudRequest::ReadNode, [held](CloudBackend&) { return held.get(); }, {});
    link.Ask<int>(CloudRequest::CommitSavedGame, [done](CloudBackend&) { return ++*done; }, {});
  }
  // Had the link waited for the held request, it would never have been released.
  EXPECT_EQ(*done, 1);
  release.set_value(0);
  // Gives the released thread time to start the third request, if it were going to.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(*done, 1) << "a request ran after the game had quit";
}

}  // namespace
}  // namespace tormalune
