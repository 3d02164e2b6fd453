/*
 * Replaces Qt's accessible interface for combo boxes. Once installed, the factory is asked when an
 * object needs an interface; it wraps a combo box and answers null for the rest, which leaves them
 * to Qt's other factories. The wrapper holds no state of its own: text and children are read from
 * the box at each call.
 */
#include "platform/AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace solvane {

namespace {

// Its children are the list that drops down and, when the box is editable,
// its edit field, as Qt's own combo box interface has them.
class TAccessibleComboBox : public QAccessibleWidget {
 public:
  explicit TAccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Box()->currentText();
    // A box that was given no accessible name is named by its choice.
    if (kind == QAccessible::Name && Box()->accessibleName().isEmpty()) return Box()->currentText();
    return QAccessibleWidget::text(kind);
  }

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<QObject*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QObject*> children = Children();
    for (size_t index = 0; index < children.size(); ++index)
      if (child && child->object() == children[index]) return static_cast<int>(index);
    return -1;
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }

  // The order fixes the child indexes: the list is 0, and the edit field, when there is one, is 1.
  std::vector<QObject*> Children() const {
    std::vector<QObject*> children{Box()->view()};
    if (Box()->lineEdit()) children.push_back(Box()->lineEdit());
    return children;
  }
};

QAccessibleInterface* ComboBoxFactory(const QString& className, QObject* object) {
  // Qt asks for the object's own class name first and then for those of its bases, so a subclass
  // arrives here as QComboBox too.
  if (className != QLatin1String("QComboBox") || !object->isWidgetType()) return nullptr;
  return new TAccessibleComboBox(static_cast<QComboBox*>(object));
}

}  // namespace

void InstallAccessibleComboBox() { QAccessible::installFactory(ComboBoxFactory); }

}  // namespace solvane
