#include "setup_tool/shell/handler.h"

#include "platform/prompt.h"

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <exception>
#include <vector>

namespace zenthra {
namespace {

/// The owners of the handlers on the stack, outermost first.
std::vector<QPointer<const QObject>> g_runningOwners;

} // namespace

void RunHandler(const QObject* owner, const std::function<void()>& handler)
{
    g_runningOwners.emplace_back(owner);
    const auto leave = qScopeGuard([] { g_runningOwners.pop_back(); });
    try {
        handler();
    } catch (const std::exception& error) {
        ShowMessage(error.what(), {}, Icon::Warning);
    }
}

bool IsHandlerRunning(const QObject& owner)
{
    return std::ranges::any_of(g_runningOwners, [&](const QObject* running) {
        while (running && running != &owner)
            running = running->parent();
        return running != nullptr;
    });
}

bool IsAnyHandlerRunning()
{
    return !g_runningOwners.empty();
}

} // namespace zenthra
