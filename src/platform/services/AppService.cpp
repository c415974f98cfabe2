/*
 * Keeps the installed service in one function-local static slot that the other functions share.
 * Current() fills an empty slot with a headless service, so Reset() only has to empty it; the next
 * Current() reads the environment again.
 */
#include "platform/services/AppService.h"

#include "platform/Assert.h"
#include "platform/services/HeadlessAppService.h"

namespace engine {

namespace {
std::unique_ptr<AppService>& Installed() {
    static std::unique_ptr<AppService> service;
    return service;
}
}  // namespace

AppService& AppService::Current() {
    auto& s = Installed();
    if (!s) s = std::make_unique<HeadlessAppService>(AppSettings::FromEnvironment());
    return *s;
}

void AppService::InstallService(std::unique_ptr<AppService> service) {
    ENGINE_ASSERT(service, "AppService::Install needs a service: use AppService::Reset() for the headless one");
    Installed() = std::move(service);
}

void AppService::Reset() {
    Installed().reset();
}

}  // namespace engine
