#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "rt/platform/headless/Scenario.h"

namespace rt {

class DisplayObject;
class Stage;

// Finds the object a scenario names. root is the document clip. Null when
// there is none, with `why` saying which part of the path was not found.
DisplayObject* findScenarioObject(Stage& stage, DisplayObject* root, const ScenarioTarget& target, std::string& why);

// The display tree from `top` down: class, name, x, y, stage bounds, frames
// for clips, visible, alpha, children.
nlohmann::ordered_json dumpDisplayTree(const DisplayObject& top, const Stage& stage);

// A property as a scenario reads it; false when the object has no such
// property (text of a non-text object, frames of a non-clip).
bool readScenarioProperty(const DisplayObject& obj, const std::string& property, std::string& text, double& number,
                          bool& isNumber);

}  // namespace rt
