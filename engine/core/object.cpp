// Object: the anchor that Refs share with the object they point at.
#include "engine/core/object.h"

namespace engine {

namespace {
std::int64_t nextObjectId = 1;
}

Object::Object() : id_(nextObjectId++), anchor_(std::make_shared<Anchor>(Anchor{this})) {}

Object::~Object() { anchor_->object = nullptr; }

}  // namespace engine
