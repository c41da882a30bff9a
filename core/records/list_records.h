// The small list records of the drawing: object library folders, wall layers, layer-group
// patterns, shadow-free layers and the last wall thicknesses.
#pragma once

#include <array>

#include "core/records/module_class.h"
#include "core/records/text_list_filing.h"
#include "dbapi.h"

namespace trlv {

// A record of one list of texts, filed as version, count and texts.
class TextListRecord : public AcDbObject {
 public:
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  TextList m_items;

 private:
  virtual std::int16_t versionWritten() const = 0;
  // The list as a read starts it, and how a read text joins it.
  virtual void resetForRead() { m_items.clear(); }
  virtual void appendRead(const std::string& text) { m_items.push_back(text); }
};

// The folders searched for object definition files before the support path.
class TRLV_LIBOBJOPT : public TextListRecord {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_LIBOBJOPT);
  static AcDbObject* makeDefault() { return new TRLV_LIBOBJOPT(); }
  TextList& folders() { return m_items; }
  const TextList& folders() const { return m_items; }

 private:
  std::int16_t versionWritten() const override { return 7; }
};

// The base names of the wall layers; "2DWALLS" is always first and names are unique
// without regard to case.
class TRLV_LAYERMURI : public TextListRecord {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_LAYERMURI);
  static AcDbObject* makeDefault();
  // [open for write] The list becomes ["2DWALLS"].
  void setDefaults();
  TextList& wallLayers() { return m_items; }
  const TextList& wallLayers() const { return m_items; }

 private:
  std::int16_t versionWritten() const override { return 7; }
  void resetForRead() override { setDefaults(); }
  void appendRead(const std::string& text) override;
};

// The layer wildcards whose entities cast no shadow.
class TRLV_LAYEROMBRA : public TextListRecord {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_LAYEROMBRA);
  static AcDbObject* makeDefault();
  TextList& shadowFreeLayers() { return m_items; }
  const TextList& shadowFreeLayers() const { return m_items; }

 private:
  std::int16_t versionWritten() const override { return 9; }
};

// The layer-code patterns that object generation creates, and those it does not.
class TRLV_GENGRUPPO : public AcDbObject {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_GENGRUPPO);
  static AcDbObject* makeDefault();
  TextList& generate() { return m_generate; }
  TextList& dontGenerate() { return m_dontGenerate; }
  const TextList& generate() const { return m_generate; }
  const TextList& dontGenerate() const { return m_dontGenerate; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  TextList m_generate;
  TextList m_dontGenerate;
};

// The five wall thicknesses last used, most recent first.
class TRLV_SPESSMURI : public AcDbObject {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_SPESSMURI);
  static constexpr int kCount = 5;
  static AcDbObject* makeDefault() { return new TRLV_SPESSMURI(); }
  std::array<double, kCount>& thicknesses() { return m_thicknesses; }
  const std::array<double, kCount>& thicknesses() const { return m_thicknesses; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // Every constructor starts from the defaults, so a short read never files an unset value.
  std::array<double, kCount> m_thicknesses{30.0, 10.0, 15.0, 20.0, 40.0};
};

// [working drawing] Each record opened for write, created with its defaults when missing;
// null when the drawing cannot be opened. Caller closes.
TRLV_LIBOBJOPT* openLibObjOptions();
TRLV_LAYERMURI* openWallLayers();
TRLV_GENGRUPPO* openGroupLists();
TRLV_LAYEROMBRA* openShadowLayers();
TRLV_SPESSMURI* openWallThicknesses();

}  // namespace trlv
