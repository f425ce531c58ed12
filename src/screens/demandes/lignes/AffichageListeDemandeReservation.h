#pragma once
// TAffichageListeDemandeReservation: the rows behind the list of room booking requests (and its
// printout): one row per request the connected user is to see (filtered by state, and by
// recipient: every request, or those addressed to him or his group), sorted on one column with
// equal rows kept in the order they were added, found by request number, with the list's
// selection. A new row holds the request's copy and the key of the sort column only; its texts
// are computed when it is first read for display (GetIndexTri), and again after it is rebuilt or
// the sort column changes.
//
//   TAffichageListeDemandeReservation table(base, textes, ColDateDR, visibles);
//   table.Initialiser(etats, TypeAffichageDestinataireDemandeReservation::add_Toutes, moi, false);
//   TypeAffichageListeDemandeReservation ligne;
//   if (table.GetIndexTri(1, ligne)) ...
//   table.MettreAJourLignes({12});          // after request 12 changed
//
// Reads the base, never changes it. Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "domain/cours/Administre.h"
#include "domain/reservations/DemandeReservation.h"
#include "screens/demandes/lignes/AffichageLignesDemandes.h"
#include "screens/demandes/lignes/ColonnesDemandes.h"
#include "screens/demandes/lignes/TextesListeDemandes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

namespace orv {

class TRequetesDemandeReservation;
class TXiCopieUtilisateur;

struct TypeAffichageListeDemandeReservation : TypeLigneAffichage
{
    // Numero (of TypeLigneAffichage) is the request's number in the request table.
    TypeDemandeReservation DemandeReservation;
    // The request existed when the row was last completed.
    bool DemandeExiste = false;
    QString StrDate;
    QString StrDuree;
    // The first element is the sort key of duration and slot.
    TPlaceEtDureeDynArray DureeEtPlace;
    TypeInfosCoursDemande InfosCours;
    QString StrCreneau;
    QString Diplome;
    QStringList ListeDiplome;
    TypeNomEtCouleur NomEtCouleurMatiere;
    TypeParametresAffichage ParamsAffMatieres;
    QString Demandeur;
    TColor CouleurDemandeur = 0;
    QString Familles;
    TypeNomEtCouleur NomEtCouleurSite;
    QString CalendrierEtPeriode;
    TypeDomaine Periode;
    QString SallesDemandees;
    QStringList ListeSalle;
    QString SallesAffectees;
    QString Destinataires;
    TListeNomEtCouleur ListeDestinataires;
    QString StrEtatDemande;
    TypeNomEtCouleur NomEtCouleurTypologie;
    std::vector<uint32_t> ListeTypologie;
    // The connected user may process the request (pending, and he is one of its recipients or
    // the profile's administrator).
    bool EstModifiable = false;
    int32_t CompareDemandeCoursSalle = 0;
    QString TraiterPar;
    bool TraiteeParExisteDansTableUtilisateur = false;
    QString StrDateTraitement;
    QString CommentaireDemandeur, CommentaireDemandeurComplet;
    bool CommentaireDemandeurEstTronque = false;
    QString MotifTransfert, MotifTransfertComplet;
    bool MotifTransfertEstTronque = false;
    QString TransfererPar;
    bool TransfererParExisteDansTableUtilisateur = false;

    // The collation key of the sort column when it is a text.
    QByteArray CleTri;
};

// What the table reads of the base.
struct TBaseListeDemandes
{
    TXiDemandeReservation* Demandes = nullptr;
    TRequetesDemandeReservation* Requetes = nullptr;
    TXiCopieUtilisateur* Copies = nullptr;
    // The user's state filter as set now (MettreAJourLignes filters on it); none: the filter of
    // the last filling.
    std::function<TypeEnsembleEtatDemandeReservation()> EtatsAffiches;
};

class TAffichageListeDemandeReservation
    : public TAffichageLignesDemandes<TypeAffichageListeDemandeReservation, TypeColonneDemandeReservation>
{
    using T = TypeAffichageListeDemandeReservation;
    using C = TypeColonneDemandeReservation;
    using TMere = TAffichageLignesDemandes<TypeAffichageListeDemandeReservation, TypeColonneDemandeReservation>;

public:
    // ABase and ATextes outlive the table.
    TAffichageListeDemandeReservation(const TBaseListeDemandes& ABase, ITextesListeDemandes& ATextes, C AColTri,
                                      const TEnsembleColonnesLignes& AColDemandesVisibles);

    // Empties the table and fills it with the requests of a state in AEtats (extracted ones,
    // and the others with AAvecNonExtrait), every one or only those addressed to AAdministre
    // (a user copy) or his group.
    void Initialiser(TypeEnsembleEtatDemandeReservation AEtats, TypeAffichageDestinataireDemandeReservation AAffDest,
                     const TypeAdministre& AAdministre, bool AAvecNonExtrait);
    // One row for each of these requests, whatever the filter (the printout of a selection).
    void InitialiserSelection(const std::vector<uint32_t>& ANumeros);
    // The rows of these requests are brought up to date: rebuilt, made, or removed (with their
    // selection) when the request is gone or no longer passes the filter; the sort index places
    // them at its next read.
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros);

    C ColTri() const { return ColTri1(); }
    // Every row gets the new column's key and its texts are computed again at its next read.
    void SetColTri(C AColonne);
    void SetColDemandesReservationsVisibles(const TEnsembleColonnesLignes& AColonnes) { SetColonnesVisibles(AColonnes); }

    // Type-ahead on the sort column: the rank of the first row not below the typed text; the
    // row count when every row is below it; -1 for a column that cannot be searched.
    int32_t GetRangPourParseur(const QString& AChaine);

    // Whether the tooltip of a cell shows even when the cell's text fits.
    bool AutoriserHint(const QString& ANomColonne, uint32_t ALigne);

    TypeEnsembleEtatDemandeReservation Etats() const { return FEtats; }
    TypeAffichageDestinataireDemandeReservation AffDest() const { return FAffDest; }

protected:
    void RemplirLignes() override;
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool InitialiserLigne(uint32_t ANumero, T& ALigne) override;
    void MettreAJourLignesNumero(uint32_t ANumero) override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, C AColonne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, C AColonne) override;
    void InitialiserValeursCommunesPourAffichage(T& ALigne) override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, C AColonne) const override;
    bool ColonneDeNom(const QString& ANom, C& AColonne) const override;
    QString TexteColonne(const T& ALigne, C AColonne) const override;
    bool MasqueRecherche(const QString& AChaine, C AColonne, T& AMasque) const override;

private:
    // The values of one column: its key only, or what the cell shows.
    void CalculerColonne(T& ALigne, C AColonne, bool APourAffichage);
    // The extracted requests (or the others) that pass the filter of the last filling.
    std::vector<uint32_t> ListeFiltree(bool AExtraits) const;
    TypeTableauAdministre DestinatairesFiltre() const;
    // The request passes the filter of MettreAJourLignes.
    bool Passe(uint32_t ANumero, const std::unordered_set<uint32_t>& AAdresseesAMoi) const;

    TBaseListeDemandes FBase;
    ITextesListeDemandes& FTextes;
    TypeEnsembleEtatDemandeReservation FEtats;
    TypeAffichageDestinataireDemandeReservation FAffDest = TypeAffichageDestinataireDemandeReservation::add_Toutes;
    TypeAdministre FAdministre;
    // The requests counted by the last filter (extracted or not), kept up to date by
    // MettreAJourLignes so that the count needs no walk of the request table.
    std::unordered_set<uint32_t> FComptees;
    // While MettreAJourLignes runs: the extracted requests addressed to the user or his group.
    const std::unordered_set<uint32_t>* FAdresseesAMoi = nullptr;
};

} // namespace orv
