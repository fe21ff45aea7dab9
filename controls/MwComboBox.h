#pragma once
// The equipment boxes: editable drop-down lists of the type names of one class of equipment in
// the equipment list. Choosing an entry copies that equipment into the edited object; the box
// also adds and removes entries of the list. Each keeps a copy of the whole object as it was when
// the box was built, which Restore() puts back.
//
// The list holds first the type the object had when the box was built, then every other type
// name of the box's class, in list order. Errors are shown with the caption "Sendivo message".
#include <QComboBox>
#include <typeinfo>

#include "controls/MwControl.h"
#include "objects/MwAntenna.h"
#include "objects/MwEquipmentList.h"
#include "objects/MwFeeder.h"
#include "objects/MwSystem.h"

class MwComboBox : public QComboBox, public MwBound {
  Q_OBJECT

 public:
  static constexpr int kTextLimit = 255;

  // The list is not owned; a null list is refused with XMsg "dest_ is a NULL pointer".
  MwComboBox(QWidget* parent, int number, MwEquipmentList* list, const MwModule* module);

  // Rebuilds the drop-down list and selects its first entry.
  virtual void Update() = 0;
  // Copies the equipment named by the box's text into the object: true. Without such an entry the
  // object gets back its values from when the box was built: false.
  virtual bool GetEquipment() = 0;
  // Removes the first entry of the box's class named by the box's text; nothing without one.
  virtual void DeleteEquipment() = 0;
  // Replaces the entry of the object's type by a copy of the object.
  virtual void PutEquipment() = 0;
  virtual void Restore() = 0;
  // Whether the object has taken another equipment's data since the box was built.
  bool Chosen() const { return chosen; }

 signals:
  // The user chose an entry of the drop-down list.
  void equipmentChosen();

 protected:
  void ShowError(const std::exception& error);
  MwEquipmentList* list;
  bool chosen = false;
};

template <class T>
class MwEquipmentBox : public MwComboBox {
 public:
  MwEquipmentBox(QWidget* parent, int number, T* dest, MwEquipmentList* list, const MwModule* module)
      : MwComboBox(parent, number, list, module), dest(checkedDest(dest)), saved(*dest) {}

  void Update() override;
  bool GetEquipment() override;
  void DeleteEquipment() override;
  void PutEquipment() override;
  void Restore() override;
  // Get: the box's text becomes the object's type name. Set: shows the type name.
  void TransferData(MwTransfer direction) override;

 private:
  static T* checkedDest(T* dest);
  // The first entry of the box's class with that type name, or null.
  T* find(const std::string& typeName) const;

  T* dest;
  T saved;
};

class MwAntennaBox : public MwEquipmentBox<MwAntenna> {
 public:
  using MwEquipmentBox::MwEquipmentBox;
};

class MwFeederBox : public MwEquipmentBox<MwFeeder> {
 public:
  using MwEquipmentBox::MwEquipmentBox;
};

// Works on the system of a path.
class MwSystemBox : public MwEquipmentBox<MwSystem> {
 public:
  using MwEquipmentBox::MwEquipmentBox;
};

extern template class MwEquipmentBox<MwAntenna>;
extern template class MwEquipmentBox<MwFeeder>;
extern template class MwEquipmentBox<MwSystem>;
