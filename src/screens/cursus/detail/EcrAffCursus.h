#pragma once
// TFicheAffichageCursus: the detail frame of the cursus display, beside the cursus list: the
// curriculum detail frame (TFicheAffichageDetail) over cursus. It shows every subject the
// selected cursus teach, attached to a cursus or brought by a module, with its module, nature,
// credits and hours per course type (TAffichageDetailCursus). The user renames a cursus-level
// choice label, changes credits and hours in place or for the selected lines (menu), adds modules
// or subjects from the creation row, changes the optional subjects of a label and removes
// subjects, labels or modules from the cursus; the cursus list's rows are then updated.
//
//   TFicheAffichageCursus::Enregistrer(registre, [&]() -> IMondeDetailCursus* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "screens/cursus/detail/FicheAffichageDetail.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TAffichageDetailCursus;
class TRegistreClassesCadres;
struct IMondeDetailCursus;
struct TGenreColonneAffCursus;
struct TypeAffichageDetailCursus;

using TEntreeMenuDetailCursus = TEntreeMenuDetail;

// The cursus as a kind of the curriculum detail frame.
struct TGenreFicheAffCursus
{
    using TMonde = IMondeDetailCursus;
    using TTable = TAffichageDetailCursus;
    using TLigne = TypeAffichageDetailCursus;
    using TGenreColonne = TGenreColonneAffCursus;

    // PanelFenetreCursusMod, TitreListeCursusMod, TitreCursusMod, ListeCursusMod.
    static constexpr const char* SuffixeObjets = "CursusMod";
    static constexpr bool AvecPanelListe = false;
    static constexpr const char16_t* CleMessageAucuneSelection = u"EcrAffCursusMessageAucuneSelection";
    static constexpr const char16_t* CleInvitation = u"EcrAffCursusAjouterUneMatiereMod";
    static constexpr const char16_t* CleTitre = u"EcrAffCursusTitreListeCursusMod";
    static constexpr const char16_t* CleEnlever = u"EcrAffCursusEnleverDuCursus";
    static constexpr int32_t HauteurLigne = 14;
    static constexpr int32_t LargeurColonneParDefaut = 120;
    // The list keeps the frame's font; the message spans the whole frame.
    static constexpr int32_t TaillePolice = 0;
    static constexpr int32_t MargeMessage = 0;
    static constexpr TColonneFixeDetail ColonnesFixes[] = {
        {"Module", 150, false}, {"Matiere", 200, true}, {"Nature", 70, false}, {"ECTS", 75, true}};
    static constexpr int32_t LargeurTypologie = 50;
    // The menu offers the whole selection and the removal even with no line selected.
    static constexpr bool MenuSansSelection = true;
    // After a removal the selected lines are read again, the others' selection kept.
    static constexpr bool RelireApresEnlevement = false;

    static std::vector<uint32_t> Selectionnes(TMonde& AMonde);
    static const std::vector<uint32_t>& Affiches(const TTable& ATable);
    static QString NomElement(TMonde& AMonde, uint32_t ANumero);
    static QString TexteNombre(TMonde& AMonde, int32_t ANombre);
    static void MettreAJourLignes(TMonde& AMonde, const std::vector<uint32_t>& ACursus);
    static QString TexteFantome(const TLigne& ALigne);
    // Only the first line of a label of the cursus itself is renamed in place.
    static bool RenommableEnPlace(const TTable& ATable, int32_t ARang);
    // The menu changes the subjects and labels of the cursus itself, not a module's.
    static bool ModifiableParMenu(const TLigne& ALigne);
    static std::vector<uint32_t> EntreesModifiables(const TTable& ATable);
    static std::vector<uint32_t> LibellesModifiables(const TTable& ATable);
    // The selected lines' modules, subjects and labels taken from their cursus after the user's
    // confirmation; whether it was asked for.
    static bool Enlever(TMonde& AMonde, const TTable& ATable);
};

extern template class TFicheAffichageDetail<TGenreFicheAffCursus>;

class TFicheAffichageCursus final : public TFicheAffichageDetail<TGenreFicheAffCursus>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageCursus";
    using TFournisseurMonde = std::function<IMondeDetailCursus*()>;

    TFicheAffichageCursus(QWidget* AProprietaire, IMondeDetailCursus& AMonde);

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // The names the cursus display's callers know.
    TSXSkinListe* ListeCursusMod() const { return ListeDetail(); }
    QWidget* PanelFenetreCursusMod() const { return PanelFenetre(); }
    void InitialiserLaListeCursus() { InitialiserListe(); }
    void ListeCursusModSurSelection() { ListeSurSelection(); }
    bool ListeCursusModSurRequeteModification(int32_t ACol, int32_t ARow) { return ListeSurRequeteModification(ACol, ARow); }
    bool ListeCursusModSurRequeteCreation() { return ListeSurRequeteCreation(); }
    void EnleverDuCursus() { ListeSurSuppression(); }
    void ListeCursusModColumnMoved() { ListeColumnMoved(); }
    void ListeCursusModSurTailleColonneChangee() { ListeSurTailleColonneChangee(); }
    void ListeCursusModBoutonCleClick() { ListeBoutonCleClick(); }
};

} // namespace orv
