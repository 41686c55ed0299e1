// The host's counted graphics device of a drawing: draw contexts, layouts,
// updates, palette and colours, views, hit tests, plot area and the device
// reactors it notifies. Its base implementations are the host's.
#pragma once
#include <vector>
#include "oda/OdArray.h"
#include "oda/OdDb.h"
#include "oda/RxObject.h"
#include "oda/VtableFillers.h"

class CVyDatabase;
class CVyDeviceReactor;
class CVyView;
class CVyViewDrawContext;
class CVyViewDrawInfo;
class OdGiDrawable;
class OdGsView;

class CVyVectorizeDevice : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyVectorizeDevice);
  ~CVyVectorizeDevice() override;

  // A new draw context for the view; the device destroys it.
  virtual CVyViewDrawContext* CreateDrawContext(OdGsView* pGsView, CVyViewDrawInfo* pDrawInfo, int nMode,
                                                OdGiDrawable* pDrawable);
  virtual void DestroyDrawContext(CVyViewDrawContext* pContext);
  virtual double GetDeviceWidth();
  virtual double GetDeviceHeight();
  virtual bool InitializeLayout(const OdDbObjectId& layoutId, OdGsView* pGsView);
  virtual void DestroyLayout(OdGsView* pGsView);
  virtual void Update(OdGsDCRect* pUpdatedRect, OdInt32 nFlags, bool bSync);
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual const CVyDatabase* GetVyDatabase() const;
#endif
  virtual CVyDatabase* GetVyDatabase();
#ifdef SWIG
  virtual const CVyDatabase* GetVyDatabase() const;
#endif
  virtual void AddDeviceReactor(CVyDeviceReactor* pReactor);
  virtual void RemoveDeviceReactor(CVyDeviceReactor* pReactor);
  virtual int GetCurrentRenderEngine();
  virtual OdDbObjectId GetLayoutId();
  virtual void SetPalette(const OdUInt32* pPalette);
  virtual const OdUInt32* GetPalette();
#ifndef SWIG
  virtual void SetBackground(OdUInt32 color, bool bNotify);
#endif
  virtual void SetBackground(OdUInt32 color);
#ifdef SWIG
  virtual void SetBackground(OdUInt32 color, bool bNotify);
#endif
  virtual OdUInt32 GetBackground();
  virtual OdUInt32 GetForeground();
#ifndef SWIG
  virtual const CVyView* GetActiveVyView() const;
#endif
  virtual CVyView* GetActiveVyView();
#ifdef SWIG
  virtual const CVyView* GetActiveVyView() const;
#endif
  virtual CVyView* GetVyViewByCadWindowId(OdInt32 nWindowId);
  virtual CVyView* GetPaperSpaceOverallView();
  virtual OdInt64 HitTest(const OdGsDCPoint& point, OdInt32 nAperture);
  virtual bool IsRegeneration();
  virtual void SetRegeneration(bool bRegeneration);
  virtual void InvalidateGeometry(OdGiDrawable* pDrawable);
  virtual double GetPixelPerMM();
  virtual void AdjustBeforeUpdate(CVyViewDrawContext& context, CVyViewDrawInfo& drawInfo, CVyView& view);
  virtual bool GetPlotArea(OdGsDCRectDouble* pArea = nullptr);
  virtual void SetPlotArea(const OdGsDCRectDouble& area);
  virtual void SetUsePlotTransparency(bool bUse);
  virtual bool UsePlotTransparency();
#ifndef SWIG
  QORT_FILL2(unreached34) QORT_FILL1(unreached36)
#endif
  virtual bool IsInitialUpdate();

  static void GetModelLineWeights(OdArray<unsigned char>& lineWeights, double scale);

#ifndef SWIG
  // The reactors in registration order.
  const std::vector<CVyDeviceReactor*>& reactors() const { return m_reactors; }
#endif

 protected:
  CVyVectorizeDevice();

#ifndef SWIG
 private:
  std::vector<CVyDeviceReactor*> m_reactors;
#endif
};

typedef OdSmartPtr<CVyVectorizeDevice> CVyVectorizeDevicePtr;
