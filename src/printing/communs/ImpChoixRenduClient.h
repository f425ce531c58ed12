#pragma once
// TImpChoixRenduClient: the choice of what a printed course shows, in a dialog's tree of check
// boxes (TSXSkinTreeControl): subject, teachers, groupings, diplomas, TD parts, options, rooms,
// site, durations, weighting, course type, memo, head-count, lesson date and number, and for
// most of them how each is written (code, name, long label; a teacher's civility, name in
// capitals, first name in full or as an initial). The dialog registers its contents once (each
// gets the identifiers of its nodes: their captions' positions), then fills the tree from a
// course rendering (TRenduCoursOV) and writes the tree back into it, both ways. The top nodes
// share the rendering's order of contents, so that dragging one reorders the printed contents.
//
// The same class serves the planning dialogs' title tree: how the title of each printed teacher,
// diploma or room is written (a title set of the planning options), always with a code or a name;
// StrRessourceTitre writes that title.
//
//   TImpChoixRenduClient choix(arbre);
//   choix.AjouterListe(ContenusSet);        // once
//   choix.DeployerTree(options.RenduCoursOV());
//   choix.InitialiserTreeSelonRendu(options.RenduCoursOV());
//   ...                                     // the user clicks
//   choix.InitialiserRenduSelonTree(options.RenduCoursOV());
//
// Threads: the user-interface thread only.

#include "printing/aides/ChoixRendu.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/communs/GenresPlanningImp.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TBaseXiOV;
class TOptionsImprimablePlanning;
class TSXSkinTreeControl;

// A set of contents of a printed course: bit n for TypeContenu n.
using TypeContenus = uint16_t;

class TImpChoixRenduClient : public TImpChoixRendu
{
public:
    // The tree stays the dialog's.
    explicit TImpChoixRenduClient(TSXSkinTreeControl* AVclTreeControl);

    // The captions registered (0 for a fresh object: the planning dialogs fill a tree once).
    int32_t NombreElements() const { return int32_t(FLabelsTree.size()); }
    const QStringList& LabelsTree() const { return FLabelsTree; }

    // Registers the contents of the set in a fixed order: lesson date, lesson number, subject,
    // teacher, grouping, diploma, TD, option, room, site, course type, weighting, memo,
    // head-count, duration, weighted duration.
    void AjouterListe(TypeContenus AListeContenus);
    // Each registers its content once (a second call, its caption included, changes nothing).
    void AjouterContenuMatiere();
    // An empty caption: the content's own.
    void AjouterContenuEnseignant(const QString& ACaption = QString());
    void AjouterContenuDiplome(const QString& ACaption = QString());
    void AjouterContenuTD();
    void AjouterContenuOption();
    void AjouterContenuSalle(const QString& ACaption = QString());
    void AjouterContenuRegroupement();
    void AjouterContenuSite();
    void AjouterContenuPonderation();
    void AjouterContenuTypologie();
    void AjouterContenuMemo();
    void AjouterContenuDateSeance();
    void AjouterContenuNumeroSeance();
    void AjouterContenuEffectif();
    void AjouterContenuDuree();
    void AjouterContenuDureePonderee();
    // The lesson date is no longer offered; its caption leaves the list unless it is the first
    // (the hosts register it last, so that no other identifier moves). Registering it again gives
    // it a new identifier.
    void RetirerContenuDateSeance();

    // The tree emptied, then the registered contents in their order, as the rendering orders them.
    void DeployerTree(TRenduCoursOV& ARendCours);
    void InitialiserTreeSelonRendu(const TRenduCoursOV& ARenduCours);
    // A node counts when enabled and checked.
    void InitialiserRenduSelonTree(TRenduCoursOV& ARenduCours) const;
    // A node counts when checked: the items under an unchecked content keep their marks.
    void InitialiserRenduSelonTreeCheck(TRenduCoursOV& ARenduCours) const;
    // Writes one node into the rendering; an identifier of no registered item changes nothing.
    void InitialiseUneInfoDansRendu(int32_t AInfo, bool AVal, TRenduCoursOV& ARenduCours) const;

    // ---- the title tree of plannings (one genre per object)
    void AjouterContenuRessourceTitre(TypeGenreRessourcePlanning AGenreRess);
    void DeployerTreeTitre();
    // A set naming the resource by nothing takes the name.
    void InitialiserTreeSelonRenduTitre(TypeOptionsTitreRessourcePlanning ARenduTitre);
    // The tree's set (a node counts when enabled and checked); a resource named by nothing gets
    // its name, ticked again in the tree (a diploma or a room may be named by its long label alone).
    TypeOptionsTitreRessourcePlanning InitialiserRenduSelonTreeTitre();
    void InitialiseUneInfoDansRenduTitre(int32_t AInfo, bool AVal,
                                         TypeOptionsTitreRessourcePlanning& ARenduTitre) const;

    // The title of resource ANumero in a planning printed with AOptions; empty when it does not
    // exist or is of a genre plannings do not print.
    static QString StrRessourceTitre(TBaseXiOV& ABase, uint32_t ANumero, const TOptionsImprimablePlanning& AOptions);

    // The identifiers of the nodes, -1 while their item is not registered.
    int32_t FAffMatiere = -1, FAffMatiereCode = -1, FAffMatiereLibelle = -1, FAffMatiereLibLong = -1;
    int32_t FAffProf = -1, FAffProfCode = -1, FAffProfNom = -1, FAffProfPrenom = -1, FAffProfCivilite = -1,
            FAffProfNomMajuscule = -1, FAffProfPrenomComplet = -1, FAffProfInitialePrenom = -1;
    int32_t FAffSalle = -1, FAffSalleCode = -1, FAffSalleNom = -1, FAffSalleLibLong = -1;
    int32_t FAffSite = -1, FAffPond = -1, FAffTypologie = -1, FAffMemo = -1, FAffDateSeance = -1, FAffNumeroSeance = -1;
    int32_t FAffDiplome = -1, FAffDiplomeCode = -1, FAffDiplomeNom = -1, FAffDiplomeLibLong = -1;
    int32_t FAffRegroupement = -1, FAffRegroupementCode = -1, FAffRegroupementNom = -1;
    int32_t FAffTD = -1, FAffTDCode = -1, FAffTDNom = -1, FAffTDLibLong = -1;
    int32_t FAffOptions = -1, FAffOptionsCode = -1, FAffOptionsNom = -1, FAffOptionsLibLong = -1;
    int32_t FAffEffectif = -1, FAffDuree = -1, FAffDureePonderee = -1;

private:
    int32_t Ajouter(const QString& ACaption);
    bool Choisi(int32_t AIdent, bool AAvecValidite) const;
    void InitialiserRendu(TRenduCoursOV& ARenduCours, bool AAvecValidite) const;
    // The genre of the title tree: 0 teacher, 1 diploma, 2 room, -1 none.
    int GenreTitre() const;

    QStringList FLabelsTree;
    TSXSkinTreeControl* FVclTree;
};

} // namespace orv
