// Test control of the stand-in host's singletons and service objects. The
// wrapper never includes this header.
#pragma once
#include <vector>

class CVyAPI;
class CVySystemServices;
class CVyDocumentManager;
class CVyCommandContext;
class CVyScriptEngine;
class CVyGeomUtils;
class CVyVectorizeDevice;
class CVyProfileManager;
class CVyProfileManagerReactor;
class CVyUI;
class CVyUIReactor;

namespace hostctl {

// What the module getters return: an installed fake, or, after null, the
// stand-in's own object again. Each getter records its call, so
// failNextCall makes it throw.
void installVyAPI(CVyAPI* api);
void installSystemServices(CVySystemServices* services);
void installCommandContext(CVyCommandContext* context);
void installScriptEngine(CVyScriptEngine* engine);

// The stand-in's own objects (they record their calls).
CVyAPI* standInVyAPI();
CVySystemServices* standInSystemServices();
CVyCommandContext* standInCommandContext();
CVyScriptEngine* standInScriptEngine();
CVyGeomUtils* standInGeomUtils();
CVyVectorizeDevice* standInGDIDevice();  // the services hold one reference
CVyProfileManager* standInProfileManager();
CVyUI* standInUI();

// The document manager the stand-in services lend (none until set).
void setDocumentManager(CVyDocumentManager* manager);

// The reactors registered with the stand-in profile manager and
// user-interface root, in registration order.
std::vector<CVyProfileManagerReactor*> profileManagerReactors();
std::vector<CVyUIReactor*> uiReactors();

// Uninstalls every fake, forgets the document manager and the registered
// reactors.
void resetServices();

}  // namespace hostctl
