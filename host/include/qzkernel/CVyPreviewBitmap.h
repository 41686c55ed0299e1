// A drawing's preview image: read from a file or another source, drawn
// into a Windows device context.
#pragma once
#include "qzkernel/CVyString.h"
#include "win/Win.h"

class OdStreamBuf;

class CVyPreviewBitmap {
 public:
  virtual ~CVyPreviewBitmap();
  virtual bool Read(const CVyString& fileName);
  virtual bool Read(OdStreamBuf* pSource);
  virtual bool HasPreview();
  virtual void Clear();
  virtual void DrawToHDC(HDC hDC, const tagRECT* pDestination, const tagRECT* pSource, int nWidth, int nHeight);
  virtual void GetBitmapAndPalette(HBITMAP* pBitmap, HPALETTE* pPalette);

  // A new preview, owned by the caller.
  static CVyPreviewBitmap* Create();
  // What the host draws where a drawing has no preview.
  static void DrawNoPreview(HDC hDC, const tagRECT* pRect, DWORD* pColor);

 protected:
  CVyPreviewBitmap();
};
