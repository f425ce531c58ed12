#pragma once
// TTextesListeDemandesProgramme: the texts of the booking-request list over the open base, by
// the connected user's display labels: the request queries and texts of the base, the request
// operations' texts, the requester and the users who processed or transferred a request.
//
//   TTextesListeDemandesProgramme textes(*base, parametres);
//
// A pending request whose course is missing gives empty course texts; nothing here raises for
// a request or a course gone meanwhile.
// Threads: the user-interface thread only.
//
// The booking-request list:
// `TFicheListeDemandeReservation` is the primary list of the "DEMANDE" tab's displays ("LISTE",
// "RESERVATIONSALLE", "GRILLEOZMNG"), registered under its class name. Decisions:
//
// - **Rows of the shared shape** (`screens/demandes/lignes`): `TAffichageListeDemandeReservation` is
//   a `TAffichageLignes` on one sort column of `TypeColonneDemandeReservation` (the second is
//   `ColBidonDR`), filled by state and by recipient (every request, or those addressed to the
//   connected user's copy or to his group's copy). A new row holds the request's copy and its sort
//   key; its texts come on first read, and again after a rebuild or a change of sort column. The
//   texts ask `ITextesListeDemandes`, answered over the open base by `TTextesListeDemandesProgramme`
//   and by maps in tests (`TextesListeDemandesEssai.h`).
//
// - **No course is read for a pending request without one** (`NumeroCours` 0): its slot, duration,
//   type, subject, assigned rooms and room match stay empty, at the table and in the program's texts
//   (which also check that the course exists).
//
// - **Updates follow the user's state filter now**, the count the filter of the filling: the
//   requests counted are kept as a set brought up to date with the numbers given, so an update of a
//   few rows does not walk the request table (unless the list shows only the user's requests). The
//   sort index stays on during an update and places the changed rows at its next read: switched off
//   and on, it offered every row again, which made an update of 10 rows grow with the table (2.3 ms
//   in 1,000 rows, 36 ms in 10,000); it is switched off only while a filling makes every row, then
//   sorts once.
//
// - **The screen is handed its world** (`IMondeListeDemandes`): session access, the profile's
//   administration, the list's settings, the catalogue, the course sheet, the boxes, the processing;
//   `TMondeListeDemandesProgramme` answers it with the request operations of `operations/demandes`
//   (the state cell passes the operations no second question) and its family of screens
//   (`CreerEcransDemandes`) makes it while a base is open; the menus' validate, refuse, cancel and
//   transfer commands run over that family (`ValiderDemandesProgramme` and its siblings). The
//   menu-state pass feeds `DemandesModifiables`, `DemandesAnnulables`, `UneDemandeSelectionnee` and
//   `SalleAffectable` from the selected requests (`EtatMenusDemandes`); the menus' deletion on the
//   "DEMANDE" tab goes to the list's own deletion.
//
// - **The recipient chooser** (`screens/demandes/destinataires`): `TCandidatsDestinataires` holds
//   the candidates (users who administer or modify under the profile, groups of those rights: users
//   without a group first, then each group and its users), their initial ticks and what a validation
//   sends; `TFrameDecoSelecDestinataire` is the frame with the reason memo beside the selection box.
//   Every failure of the service is told once, in one message, after the others were tried; a failed
//   addition removes no recipient; the list is refreshed in every case.
//
// - **Not built yet**: the customisation dialog of the columns and the storing of moved or resized
//   columns (the world does nothing), the printed list's own sort setting (kept in the world for the
//   session).

#include "operations/demandes/ContexteDemandes.h"
#include "platform/rtl/Possede.h"
#include "screens/demandes/lignes/TextesListeDemandes.h"
#include "timetable/visu/LibellesAffichage.h"

#include <memory>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
struct IParametresUtilisateurClient;

class TTextesListeDemandesProgramme : public ITextesListeDemandes
{
public:
    TTextesListeDemandesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);
    ~TTextesListeDemandesProgramme() override;

    // The request operations' context over the same base (texts, names, users).
    const TContexteDemandes& ContexteTextes() const { return FContexte; }

    QString DateEtHeure(TDateTime ADate) override;
    QString Demandeur(const TypeDemandeReservation& ADemande) override;
    TColor CouleurDemandeur(const TypeDemandeReservation& ADemande) override;
    TPlaceEtDureeDynArray PlacesEtDurees(uint32_t ADemande) override;
    uint32_t Duree(uint32_t ADemande) override;
    TypeInfosCoursDemande InfosCours(uint32_t ACours) override;
    std::vector<uint32_t> Typologies(uint32_t ADemande) override;
    TypeNomEtCouleur Typologie(uint32_t ADemande) override;
    QString NomTypologie(uint32_t ATypologie) override;
    TypeNomEtCouleur Matiere(uint32_t ADemande) override;
    int32_t ComparaisonCoursSalle(uint32_t ADemande) override;
    QString TexteDuree(uint32_t APlaces) override;
    bool DureeTapee(const QString& ATexte, uint32_t& APlaces) override;
    QString Creneau(const TypePlaceEtDuree& APlaceEtDuree) override;
    QString CreneauDemande(uint32_t ADemande) override;
    QStringList Diplomes(uint32_t ADemande) override;
    QString SousFamilles(uint32_t ADemande) override;
    // The same criteria one an entry (the criteria dialog shows them one a line).
    QStringList SousFamillesParLigne(uint32_t ADemande);
    TypeNomEtCouleur Site(uint32_t ASite) override;
    QString CalendrierEtPeriode(uint32_t ADemande) override;
    QStringList SallesDemandees(uint32_t ADemande) override;
    QString SallesAffectees(uint32_t ADemande) override;
    TListeNomEtCouleur Destinataires(uint32_t ADemande) override;
    QString TraiteePar(const TypeDemandeReservation& ADemande) override;
    QString TransfereePar(const TypeDemandeReservation& ADemande) override;
    bool UtilisateurExiste(uint32_t ACopieUtilisateur) override;
    QString TexteComparaison(int32_t AComparaison) override;
    QString TexteEtat(TypeEtatDemandeReservation AEtat) override;
    TypeParametresAffichage ParametresMatieres() override;
    bool EstModifiable(uint32_t ADemande) override;

private:
    // The request may tell about its course: answered, or pending with a course that exists.
    bool CoursLisible(uint32_t ADemande) const;
    TypeParametresAffichage Libelles(TypeCategorieRessource ACategorie) const;

    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    Possede<IParametresUtilisateurClient> FClient;
    TContexteDemandes FContexte;
};

} // namespace orv
