/*
 * Copies three references out of the installed content at construction; with none installed, they
 * stay empty until Use is called.
 */
#include "persistence/DataManager.h"

#include "persistence/content/GameContent.h"

DataManager::DataManager() {
    if (content::GameContent* installed = content::InstalledContentOrNull()) Use(*installed);
}

void DataManager::Use(content::GameContent& content) {
    enviroment = content.enviroment;
    dataShopSkinScriptable = content.dataShopSkinScriptable;
    dataMapScriptable = content.dataMapScriptable;
}
