#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/artifact_code.h"
#include "platform/actor.h"

namespace tormalune {

class Lang_Manager_Cntr;
class Stage_Manager_Cntr;
class System_Manager_Cntr;
class Unit_Cntr;

/// The base of the classes that the stage manager is made of, with the short ways to what they all use.
class StageConcern : public Actor {
 public:
  explicit StageConcern(Stage_Manager_Cntr& stage);

 protected:
  System_Manager_Cntr& system() const;
  const Lang_Manager_Cntr& lang() const;
  std::string getText(std::string_view key) const;
  void PlaySound(std::string_view clip) const;

  int Floor() const;
  bool Holds(ArtifactCode code) const;
  /// The party's units from front to back.
  std::vector<Unit_Cntr*> Party() const;

  Stage_Manager_Cntr& stage_;
};

}  // namespace tormalune
