#include "app/routes/fill_routes.h"
#include "screens/common/routes.h"

namespace tolvar {

void fillCityRoutes(Routes& routes) {}

}  // namespace tolvar
