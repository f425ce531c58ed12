#pragma once
// TFicheAffichageDebutCours: the "DEBUTCOURS" display of the teachers and classes tabs. With
// exactly one teacher or class selected it lists each subject the resource is taught (for a
// teacher: each class, TD group, option or group and subject) with its first and last session,
// its weeks on a ruler, its total duration and its number of sessions; a class not unfolded in
// the lists gathers the courses of its TD groups and options. With none or several selected,
// only the genre's message shows.
//
//   TFicheAffichageDebutCours::Enregistrer(registre, [&]() -> TMondeDebutCours* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/cadres/CadreLargeurParClasse.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class TAffichageDebutCours;
class TBaseXiOV;
class TParametresUtilisateur;
class TRegistreClassesCadres;
class TSXSkinCustomDomaine;
class TSXSkinListe;
enum class TypeGenreListe : uint8_t;

// What the course-start screen is handed.
struct TMondeDebutCours
{
    TBaseXiOV& Base;
    TParametresUtilisateur& Parametres;
    // The kind of the tab's primary list (teachers or classes).
    std::function<TypeGenreListe()> GenreListe;
    // The resources of the items selected in that list.
    std::function<std::vector<uint32_t>()> RessourcesSelectionnees;
    // Whether a class is unfolded in the lists; empty: its stored state.
    std::function<bool(uint32_t AClasse)> ClasseDeployee;
};

class TFicheAffichageDebutCours : public TCadreLargeurParClasse
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageDebutCours";
    using TFournisseurMonde = std::function<TMondeDebutCours*()>;

    // The week column's bounds.
    static constexpr int32_t LargeurMinPeriode = 270;
    static constexpr int32_t LargeurMaxPeriode = 470;

    TFicheAffichageDebutCours(QWidget* AProprietaire, TMondeDebutCours& AMonde);
    ~TFicheAffichageDebutCours() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // Rebuilds the lines from the selection (what the display engine's refresh runs).
    void Remplir();
    // Every line ruler hidden (the list scrolled); each shows again when its cell is drawn.
    void CacherRegles();
    // The text of a cell by column name, as its hint shows it.
    QString TexteCellule(const QString& AColonne, int32_t ALigne) const;

    TAffichageDebutCours& Table() const { return *FTable; }
    TSXSkinListe* ListeDebutCours() const { return FListeDebutCours; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    QWidget* PanelDebutCours() const { return FPanelDebutCours; }
    QLabel* TitreGeneralDebutCours() const { return FTitre; }
    TSXSkinCustomDomaine* TitreDomaine() const { return FTitreDomaine.get(); }
    bool ListeDesProfesseurs() const;
    TParametresUtilisateur& Parametres() const { return FMonde.Parametres; }
    TMondeDebutCours& Monde() const { return FMonde; }

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    void Disposer() override;

private:
    void ConstruireColonnes();
    void DisposerColonnes();
    QString Titre(uint32_t ARessource) const;

    TMondeDebutCours& FMonde;
    Possede<TAffichageDebutCours> FTable;
    QLabel* FLabelMessageAucuneSelection = nullptr;
    QWidget* FPanelDebutCours = nullptr;
    QLabel* FTitre = nullptr;
    TSXSkinListe* FListeDebutCours = nullptr;
    Possede<TSXSkinCustomDomaine> FTitreDomaine;
};

} // namespace orv
