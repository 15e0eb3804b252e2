/*
 * Enters each actor in its scene's list and removes it without a search, by its remembered index.
 */
#include "platform/actor.h"

#include "platform/scene.h"

namespace tormalune {

Actor::Actor(Scene& scene)
    : TaskOwner(scene.services().clock),
      scene_(scene),
      services_(scene.services()),
      scene_index_(scene.actors_.size()) {
  scene.actors_.push_back(this);
}

Actor::~Actor() {
  std::vector<Actor*>& actors = scene_.actors_;
  // The last actor fills the gap, so the list does not keep its order.
  actors[scene_index_] = actors.back();
  actors[scene_index_]->scene_index_ = scene_index_;
  actors.pop_back();
}

Behaviour::Behaviour(Node& node) : Actor(node.scene()), node_(node) {}

}  // namespace tormalune
