// The base of the plot's own windows, and what their editing controls have in common.
#pragma once

#include <functional>

#include "platform/Form.h"

class TCustomEditorForm : public TForm {
  Q_OBJECT
  DECLARED_DEFAULT(Color, clBtnFace)

  explicit TCustomEditorForm(QWidget* parent = nullptr);
  /// Raises OnDestroy while the form and its controls still exist.
  ~TCustomEditorForm() override;
  /// The user has changed the value of one of the form's controls.
  virtual void UserChange() {}

 signals:
  void OnDestroy(QObject* sender);
};

using TFormTranslationMethod = std::function<void(TForm&)>;

/// Replaces the form's caption, those of its controls and pop-up menu items, and the items of its radio groups and
/// combo boxes.
void TranslateForm(TForm& form, const std::function<QString(const QString&)>& replacementOf);

/// A control that shows one value. Its As... setters are silent: they raise no change and tell no form.
class TEditorControl {
 public:
  virtual ~TEditorControl() = default;
  /// Greys the control, and empties it where it can be empty.
  virtual void Disable() = 0;
  virtual void Enable() = 0;
};

/// Calls UserChange of the editor form that holds the control, if one does.
void NotifyEditorForm(const TControl& control);
