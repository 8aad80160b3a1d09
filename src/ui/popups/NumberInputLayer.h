#pragma once
// The numeric keypad popup that collects a short number (a level's copy
// password). Its "OK" key is enabled only while the count of digits lies
// between the limits, and tells the delegate before the popup closes.

#include <string>

#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}

namespace ui {

class MenuItemSpriteExtra;
class NumberInputLayer;

class NumberInputDelegate {
  public:
    virtual void numberInputClosed(NumberInputLayer* layer) {}

  protected:
    ~NumberInputDelegate() = default;
};

class NumberInputLayer : public FramedPopup {
  public:
    static NumberInputLayer* create();
    bool init() override;

    void inputNumber(int digit);
    void deleteLast();
    void onNumber(engine::Object* sender);
    void onDone(engine::Object* sender);
    // The close button and the back key: closes without telling the delegate.
    void onClose(engine::Object* sender) override;
    void updateNumberState();

    int getMinNumbers() const { return minNumbers_; }
    void setMinNumbers(int n) {
        minNumbers_ = n;
        updateNumberState();
    }
    int getMaxNumbers() const { return maxNumbers_; }
    void setMaxNumbers(int n) {
        maxNumbers_ = n;
        updateNumberState();
    }
    std::string getNumberString() const { return numberString_; }
    NumberInputDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(NumberInputDelegate* d) { delegate_ = d; }
    MenuItemSpriteExtra* getOkButton() const { return okButton_; }
    engine::LabelBMFont* getNumberLabel() const { return numberLabel_; }

  private:
    engine::LabelBMFont* numberLabel_ = nullptr;  // children
    MenuItemSpriteExtra* okButton_ = nullptr;
    int minNumbers_ = 4;
    int maxNumbers_ = 4;
    std::string numberString_;
    DelegateRef<NumberInputDelegate> delegate_;
};

}  // namespace ui
