// A drawing's preview image: read from a file or another source, drawn
// into a Windows device context.
#pragma once
#include "qzkernel/CVyString.h"
#include "win/Win.h"
#include "oda/VtableFillers.h"

class OdStreamBuf;

class CVyPreviewBitmap {
 public:
  virtual ~CVyPreviewBitmap();
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual bool Read(OdStreamBuf* pSource);
#endif
  virtual bool Read(const CVyString& fileName);
#ifdef SWIG
  virtual bool Read(OdStreamBuf* pSource);
#endif
  virtual bool HasPreview();
  virtual void Clear();
#ifndef SWIG
  QORT_FILL1(unreached5)
#endif
  virtual void DrawToHDC(HDC hDC, const tagRECT* pDestination, const tagRECT* pSource, int nWidth, int nHeight);
  virtual void GetBitmapAndPalette(HBITMAP* pBitmap, HPALETTE* pPalette);

  // A new preview, owned by the caller.
  static CVyPreviewBitmap* Create();
  // What the host draws where a drawing has no preview.
  static void DrawNoPreview(HDC hDC, const tagRECT* pRect, DWORD* pColor);

 protected:
  CVyPreviewBitmap();
};
