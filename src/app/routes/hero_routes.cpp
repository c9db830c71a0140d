#include "app/routes/fill_routes.h"
#include "screens/common/routes.h"

namespace tolvar {

void fillHeroRoutes(Routes& routes) {}

}  // namespace tolvar
