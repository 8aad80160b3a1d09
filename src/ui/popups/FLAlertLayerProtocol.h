#pragma once
// What an alert tells its owner: which button was pressed (true for button 2).
// Screens that show several alerts tell them apart by the alert's tag.

namespace ui {

class FLAlertLayer;

class FLAlertLayerProtocol {
  public:
    virtual void FLAlert_Clicked(FLAlertLayer* alert, bool button2) {}

  protected:
    ~FLAlertLayerProtocol() = default;
};

}  // namespace ui
