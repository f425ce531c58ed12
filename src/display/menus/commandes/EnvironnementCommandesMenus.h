#pragma once
// The collaborators of the menu commands, handed to every handler. None is owned; each must
// outlive the bindings.

namespace orv {

class IContexteCommandesMenus;
class IDialoguesCommandesMenus;
class IExtractionMenus;
class IFichiersBaseMenus;
class IImpressionMenus;
class IOperationsCoursMenus;
class IOperationsListesMenus;
class IPublicationMenus;

struct TEnvironnementCommandesMenus
{
    IContexteCommandesMenus* Contexte = nullptr;
    IDialoguesCommandesMenus* Dialogues = nullptr;
    IFichiersBaseMenus* Fichiers = nullptr;
    IImpressionMenus* Impression = nullptr;
    IPublicationMenus* Publication = nullptr;
    IExtractionMenus* Extraction = nullptr;
    IOperationsCoursMenus* Cours = nullptr;
    IOperationsListesMenus* Listes = nullptr;
};

} // namespace orv
