/*
 * Implements the equipment boxes. Update fills the drop-down from the equipment list, and
 * GetEquipment copies the entry named by the text into the edited object. PutEquipment and
 * DeleteEquipment change the list, and Restore puts back the copy taken at construction. Entries
 * match by exact class and type name. Errors are caught and shown as warnings.
 */
#include "controls/MwComboBox.h"

#include <QLineEdit>

#include "platform/XMsg.h"

MwComboBox::MwComboBox(QWidget* parent, int number, MwEquipmentList* list, const MwModule* module)
    : QComboBox(parent), list(list) {
  if (!list) throw XMsg("dest_ is a NULL pointer");
  setEditable(true);
  // Typed text never becomes an entry; entries come only from Update.
  setInsertPolicy(QComboBox::NoInsert);
  lineEdit()->setMaxLength(kTextLimit);
  MwControl::Attach(this, number, module);
  // The line edit inside has the focus; it shows the box's hint and opens its help topic.
  MwControl::Attach(lineEdit(), number, module);
  // Clearing the inner edit's name leaves the box as the only widget that MwControl::Find returns
  // for its number.
  lineEdit()->setObjectName(QString());
  // activated fires only when the user chooses an entry, not when Update or a transfer sets the
  // text.
  connect(this, &QComboBox::activated, this, &MwComboBox::equipmentChosen);
}

void MwComboBox::ShowError(const std::exception& error) {
  MwControl::Message(this, QString::fromUtf8(error.what()), "Sendivo message", QMessageBox::Warning);
}

template <class T>
T* MwEquipmentBox<T>::checkedDest(T* dest) {
  if (!dest) throw XMsg("dest_ is a NULL pointer");
  return dest;
}

template <class T>
T* MwEquipmentBox<T>::find(const std::string& typeName) const {
  // typeid compares exact classes, so entries of other classes, subclasses of T and null entries
  // are all skipped.
  for (const auto& item : list->items())
    if (item && typeid(*item) == typeid(T) && static_cast<T*>(item.get())->typeName == typeName)
      return static_cast<T*>(item.get());
  return nullptr;
}

template <class T>
void MwEquipmentBox<T>::Update() {
  try {
    clear();
    addItem(QString::fromStdString(saved.typeName));
    // Entries that carry the saved type name are skipped, so that name appears once, at the top:
    // saved "A" with list B, A, D gives A, B, D.
    for (const auto& item : list->items())
      if (item && typeid(*item) == typeid(T) && static_cast<T*>(item.get())->typeName != saved.typeName)
        addItem(QString::fromStdString(static_cast<T*>(item.get())->typeName));
    setCurrentIndex(0);
  } catch (const std::exception& error) {
    ShowError(error);
    // update() only schedules a repaint of the widget; it does not rebuild the list.
    update();
  }
}

template <class T>
bool MwEquipmentBox<T>::GetEquipment() {
  try {
    if (const T* found = find(currentText().toStdString())) {
      dest->CopyEquipment(found);
      chosen = true;
      return true;
    }
    // An unknown name puts back the whole saved object, not only its type name, and clears chosen.
    Restore();
  } catch (const std::exception& error) {
    ShowError(error);
  }
  return false;
}

template <class T>
void MwEquipmentBox<T>::DeleteEquipment() {
  try {
    if (const T* found = find(currentText().toStdString())) list->Delete(found);
  } catch (const std::exception& error) {
    ShowError(error);
  }
}

template <class T>
void MwEquipmentBox<T>::PutEquipment() {
  // The entry named by the box's text is removed first, so the copy replaces it rather than
  // standing beside it.
  DeleteEquipment();
  try {
    auto copy = std::make_unique<T>(*dest);
    // The list takes the copy only when Add returns true; otherwise unique_ptr frees it at the end
    // of the block.
    if (list->Add(copy.get())) copy.release();
  } catch (const std::exception& error) {
    ShowError(error);
  }
}

template <class T>
void MwEquipmentBox<T>::Restore() {
  *dest = saved;
  chosen = false;
  setEditText(QString::fromStdString(saved.typeName));
}

template <class T>
void MwEquipmentBox<T>::TransferData(MwTransfer direction) {
  if (direction == MwTransfer::Get)
    dest->typeName = currentText().toStdString();
  else
    setEditText(QString::fromStdString(dest->typeName));
}

// The member bodies live only in this file, so these three classes are the only ones the boxes can
// be built for.
template class MwEquipmentBox<MwAntenna>;
template class MwEquipmentBox<MwFeeder>;
template class MwEquipmentBox<MwSystem>;
