// The stand-in preview bitmap and picture: their operations record their
// calls; their destructors count.
#include "qzkernel/CVyPreviewBitmap.h"
#include "hostctl/Devices.h"
#include "hostctl/Record.h"
#include "qzkernel/CVyPicture.h"

namespace {
// Both counts only rise, so a test compares them before and after the delete it checks.
int g_destroyedPreviews = 0;
int g_destroyedPictures = 0;
class StandInPreviewBitmap : public CVyPreviewBitmap {};
class StandInPicture : public CVyPicture {};
}  // namespace

CVyPreviewBitmap::CVyPreviewBitmap() {}
CVyPreviewBitmap::~CVyPreviewBitmap() { ++g_destroyedPreviews; }

// The name is recorded as an OdString and no file is opened, so the answer is true even for a file
// that does not exist.
bool CVyPreviewBitmap::Read(const CVyString& fileName) {
  hostctl::record("CVyPreviewBitmap::Read", "file", OdString(fileName));
  return true;
}
bool CVyPreviewBitmap::Read(OdStreamBuf* pSource) {
  hostctl::record("CVyPreviewBitmap::Read", "source", pSource);
  return true;
}
bool CVyPreviewBitmap::HasPreview() {
  hostctl::record("CVyPreviewBitmap::HasPreview");
  return true;
}
void CVyPreviewBitmap::Clear() { hostctl::record("CVyPreviewBitmap::Clear"); }
void CVyPreviewBitmap::DrawToHDC(HDC hDC, const tagRECT* pDestination, const tagRECT* pSource, int nWidth, int nHeight) {
  hostctl::record("CVyPreviewBitmap::DrawToHDC", hDC, pDestination, pSource, nWidth, nHeight);
}
// Only the two pointers are recorded; the handles they point to keep the caller's values.
void CVyPreviewBitmap::GetBitmapAndPalette(HBITMAP* pBitmap, HPALETTE* pPalette) {
  hostctl::record("CVyPreviewBitmap::GetBitmapAndPalette", pBitmap, pPalette);
}
// The caller owns the new bitmap. Its deletion shows up in destroyedPreviews().
CVyPreviewBitmap* CVyPreviewBitmap::Create() {
  hostctl::record("CVyPreviewBitmap::Create");
  return new StandInPreviewBitmap();
}
void CVyPreviewBitmap::DrawNoPreview(HDC hDC, const tagRECT* pRect, DWORD* pColor) {
  hostctl::record("CVyPreviewBitmap::DrawNoPreview", hDC, pRect, pColor);
}

CVyPicture::CVyPicture() {}
CVyPicture::~CVyPicture() { ++g_destroyedPictures; }
void CVyPicture::Clear() { hostctl::record("CVyPicture::Clear"); }

namespace hostctl {
// Unlike CVyPreviewBitmap::Create(), this leaves no record, so a test can prepare a picture
// without disturbing the log.
CVyPicture* newPicture() { return new StandInPicture(); }
int destroyedPictures() { return g_destroyedPictures; }
int destroyedPreviews() { return g_destroyedPreviews; }
}  // namespace hostctl
