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
