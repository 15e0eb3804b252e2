#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/diagnostics.h"
#include "platform/node.h"
#include "platform/random.h"
#include "platform/store.h"
#include "playtest/playtest.h"

namespace tormalune {

/// The whole game in memory, on a bare scene. It fails the test if the game has counted an error by its end.
class TestGame : public Playtest {
 public:
  using Playtest::Playtest;
  ~TestGame() override;

  /// For a test that provokes errors on purpose.
  void ExpectErrors(int count) { expected_errors_ = count; }
  /// Fails the test if any picture, sound or text has been missing, any text has been seen clipped, or any button
  /// been seen drawn smaller than a thumb's print in a 1024 x 768 window.
  void ExpectNothingMissing();

 private:
  int expected_errors_ = 0;
};

/// The paths of the objects under `root`, itself included, that are mirrored upside down. The window's software
/// drawing gets such a picture wrong, so none should be.
std::vector<std::string> UpsideDownObjects(const Node& root);

}  // namespace tormalune
