/*
 * Finds a template by name through LoaderHelper and builds it under a parent, with a
 * LoaderAssetResolver handed to the loader for the assets the template names.
 */
#include "framework/TemplateInstance.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/template/TemplateLoader.h"
#include "framework/LoaderAssetResolver.h"
#include "framework/LoaderHelper.h"

#include <string>

namespace Tarnwick::Helpers {

engine::GameObject* InstantiateTemplate(std::string_view name, engine::Transform* parent, std::string_view caller) {
    const auto found = LoaderHelper::GetAsset<engine::Template>(name);
    if (!found) {
        engine::Log::Warning(std::string(caller) + ": no template named '" + engine::Log::Printable(name) + "'");
        return nullptr;
    }
    // The loader is given the resolver's address, so the resolver is declared first and destroyed
    // last.
    LoaderAssetResolver assets;
    engine::TemplateLoader loader(&assets);
    return loader.Instantiate(*found, parent);
}

}  // namespace Tarnwick::Helpers
