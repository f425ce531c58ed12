#pragma once
// The state of the main menus' items that one pass computes: per item, whether it is shown,
// enabled, its caption, its Ctrl shortcut and its picture, each possibly left as it stands.
// CalculerEtatMenus is the whole pass over a gathered context, without touching a widget; the
// applier then writes only the values that differ from the widgets'.
//
//   const TEtatMenus etat = CalculerEtatMenus(contexte);
//   if (const TEtatItemMenu* i = etat.Chercher(u"CmdEnregistrer")) ... i->Actif ...

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteEtatMenus;

// Where a caption computed by the pass comes from.
enum class TypeTexteEtat : uint8_t {
    Inchange,
    Cle,        // a translation key (the applier translates it, French text as fall-back)
    Litteral,   // the text itself (resource strings of the menus)
};

struct TEtatItemMenu
{
    const char16_t* Nom = u"";
    int8_t Visible = -1; // -1 as it stands, 0 hidden, 1 shown
    int8_t Actif = -1;
    TypeTexteEtat Texte = TypeTexteEtat::Inchange;
    const char16_t* Libelle = nullptr;
    // 0 as it stands; '?' released (the keys reach the other controls); else Ctrl + that letter.
    char16_t Raccourci = 0;
    int8_t Image = -2; // -2 as it stands, -1 none, else the picture's rank
    uint32_t Empreinte = 0; // of the name, so that a look-up compares few names
};

class TEtatMenus
{
public:
    TEtatMenus() { FItems.reserve(400); }
    // The entry of that item, added when the pass did not yet speak of it.
    TEtatItemMenu& operator[](const char16_t* ANom);
    // The entry, nullptr when the pass left the item alone.
    const TEtatItemMenu* Chercher(const char16_t* ANom) const;
    const std::vector<TEtatItemMenu>& Items() const { return FItems; }
    // 1: on a course list the clipboard and list items go to the end of the Edit menu; 0: they
    // follow "Supprimer la sélection"; -1: the Edit menu was not computed.
    int8_t OrdreCours = -1;

    // Shortcuts for the tables of the menu-state routines.
    void Visible(const char16_t* ANom, bool AVisible) { (*this)[ANom].Visible = AVisible; }
    void Actif(const char16_t* ANom, bool AActif) { (*this)[ANom].Actif = AActif; }
    void Etat(const char16_t* ANom, bool AVisible, bool AActif);
    void Cle(const char16_t* ANom, const char16_t* ACle);
    void Litteral(const char16_t* ANom, const char16_t* ATexte);
    void Raccourci(const char16_t* ANom, char16_t ALettre) { (*this)[ANom].Raccourci = ALettre; }
    // Picture N while enabled, AInactive (9, empty, by default) while not.
    void Image(const char16_t* ANom, int8_t AImage, int8_t AInactive = 9);
    // Whether the pass left the item shown (resp. enabled); AParDefaut when it did not speak of it.
    bool EstVisible(const char16_t* ANom, bool AParDefaut = true) const;
    bool EstActif(const char16_t* ANom, bool AParDefaut = true) const;

private:
    std::vector<TEtatItemMenu> FItems;
};

// The whole pass: File, Edit, State, Placement, WEB, Extract and Assistance menus, in both
// access modes. The context flags must be computed (CalculerDrapeauxContexte).
TEtatMenus CalculerEtatMenus(const TContexteEtatMenus& AContexte);

// The routines the pass runs, one per menu (each in its own file).
void CalculerEtatMenuFichier(const TContexteEtatMenus& AContexte, TEtatMenus& AEtat);
void CalculerEtatMenuWeb(const TContexteEtatMenus& AContexte, TEtatMenus& AEtat);
void CalculerEtatMenuAssistance(const TContexteEtatMenus& AContexte, TEtatMenus& AEtat);
void CalculerEtatMenuEditer(const TContexteEtatMenus& AContexte, TEtatMenus& AEtat);
void CalculerEtatMenuExtraire(const TContexteEtatMenus& AContexte, TEtatMenus& AEtat);
void CalculerEtatMenuEtat(const TContexteEtatMenus& AContexte, TEtatMenus& AEtat);
void CalculerEtatMenuPlacement(const TContexteEtatMenus& AContexte, TEtatMenus& AEtat);

} // namespace orv
