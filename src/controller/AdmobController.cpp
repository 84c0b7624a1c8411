/*
 * Creates the single controller on first use and copies one identifier row into it. Until init
 * runs, ids_ holds only empty strings.
 */
#include "controller/AdmobController.h"

#include "vo/GameData.h"

namespace controller {

AdmobController& AdmobController::getInstance() {
    static AdmobController* instance = new AdmobController();  // lives for the run
    return *instance;
}

AdmobController::AdmobController() {
    setClassName("controller.AdmobController");
}

void AdmobController::init() {
    ids_ = AdmobData::IDS().at(vo::GameData::isIOS() ? "ios" : "android");
}

}  // namespace controller
