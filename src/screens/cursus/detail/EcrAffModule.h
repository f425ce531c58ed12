#pragma once
// TFicheAffichageModule: the detail frame of the module display, beside the module list: the
// curriculum detail frame (TFicheAffichageDetail) over modules. It shows the subjects of the
// selected modules with their nature, credits and hours per course type
// (TAffichageDetailModule). The user adds subjects from the creation row, renames a choice
// label, changes credits and hours in place or for the selected lines (menu), changes the
// optional subjects of a label and removes subjects and labels; the module list's rows are then
// updated.
//
//   TFicheAffichageModule::Enregistrer(registre, [&]() -> IMondeDetailModule* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "screens/cursus/detail/FicheAffichageDetail.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TAffichageDetailModule;
class TRegistreClassesCadres;
struct IMondeDetailModule;
struct TGenreColonneAffModule;
struct TypeAffichageDetailModule;

using TEntreeMenuDetailModule = TEntreeMenuDetail;

// The modules as a kind of the curriculum detail frame.
struct TGenreFicheAffModule
{
    using TMonde = IMondeDetailModule;
    using TTable = TAffichageDetailModule;
    using TLigne = TypeAffichageDetailModule;
    using TGenreColonne = TGenreColonneAffModule;

    // PanelFenetreModule, TitreListeModule, TitreModule, PanelListeModule, ListeModule.
    static constexpr const char* SuffixeObjets = "Module";
    static constexpr bool AvecPanelListe = true;
    static constexpr const char16_t* CleMessageAucuneSelection = u"EcrAffModuleMessageAucuneSelection";
    static constexpr const char16_t* CleInvitation = u"EcrAffModuleAjouterUneMatiere";
    static constexpr const char16_t* CleTitre = u"EcrAffModuleTitreListeModule";
    static constexpr const char16_t* CleEnlever = u"EcrAffModuleEnleverLesMatieres";
    static constexpr int32_t HauteurLigne = 19;
    // The list's own default column width.
    static constexpr int32_t LargeurColonneParDefaut = 0;
    // The list's font, the same in every size class; the message kept off the frame's right edge.
    static constexpr int32_t TaillePolice = 9;
    static constexpr int32_t MargeMessage = 4;
    static constexpr TColonneFixeDetail ColonnesFixes[] = {{"Matiere", 200, true}, {"Nature", 70, false}, {"ECTS", 50, true}};
    static constexpr int32_t LargeurTypologie = 75;
    // No menu while no line is selected.
    static constexpr bool MenuSansSelection = false;
    // After a removal the selection is dropped and the detail read again.
    static constexpr bool RelireApresEnlevement = true;

    static std::vector<uint32_t> Selectionnes(TMonde& AMonde);
    static const std::vector<uint32_t>& Affiches(const TTable& ATable);
    static QString NomElement(TMonde& AMonde, uint32_t ANumero);
    static QString TexteNombre(TMonde& AMonde, int32_t ANombre);
    static void MettreAJourLignes(TMonde& AMonde, const std::vector<uint32_t>& AModules);
    static QString TexteFantome(const TLigne& ALigne);
    // A label is renamed from the first of its adjacent label lines.
    static bool RenommableEnPlace(const TTable& ATable, int32_t ARang);
    static bool ModifiableParMenu(const TLigne&) { return true; }
    static std::vector<uint32_t> EntreesModifiables(const TTable& ATable);
    static std::vector<uint32_t> LibellesModifiables(const TTable& ATable);
    // The selected subject entries and labels removed after the user's confirmation; whether it
    // was confirmed.
    static bool Enlever(TMonde& AMonde, const TTable& ATable);
};

extern template class TFicheAffichageDetail<TGenreFicheAffModule>;

class TFicheAffichageModule final : public TFicheAffichageDetail<TGenreFicheAffModule>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageModule";
    using TFournisseurMonde = std::function<IMondeDetailModule*()>;

    TFicheAffichageModule(QWidget* AProprietaire, IMondeDetailModule& AMonde);

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // The names the module display's callers know.
    TSXSkinListe* ListeModule() const { return ListeDetail(); }
    QWidget* PanelListeModule() const { return PanelListe(); }
    void InitialiserAffichage() { InitialiserListe(); }
    void ListeModuleSurSelection() { ListeSurSelection(); }
    bool ListeModuleSurRequeteModification(int32_t ACol, int32_t ARow) { return ListeSurRequeteModification(ACol, ARow); }
    bool ListeModuleSurRequeteCreation() { return ListeSurRequeteCreation(); }
    void ListeModuleSurSuppression() { ListeSurSuppression(); }
    void ListeModuleColumnMoved() { ListeColumnMoved(); }
    void ListeModuleSurTailleColonneChangee() { ListeSurTailleColonneChangee(); }
    void ListeModuleBoutonCleClick() { ListeBoutonCleClick(); }
};

} // namespace orv
