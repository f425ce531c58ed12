#pragma once
// TAffichageListeSuiviDeDemandes: the rows behind the follow-up of one's own booking requests
// (and its printout): one row per request of the connected user that is in his own extraction
// (MesDemandesExtraites), with no state or recipient filter, sorted on one column with equal rows
// kept in the order they were added, found by request number, with the list's selection. The
// counter's total is every request of the user given to Initialiser.
//
//   TAffichageListeSuiviDeDemandes table(base, textes, ColDateSD, visibles);
//   table.Initialiser(demandesDuDemandeur);
//   TypeAffichageListeSuiviDeDemandes ligne;
//   if (table.GetIndexTri(1, ligne)) ...
//
// A pending request without course (NumeroCours 0) reads no course: its duration, slot and
// places stay empty. Reads the base, never changes it. Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "domain/reservations/DemandeReservation.h"
#include "screens/demandes/lignes/AffichageLignesDemandes.h"
#include "screens/demandes/lignes/ColonnesSuiviDemandes.h"
#include "screens/demandes/lignes/TextesListeDemandes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TypeAffichageListeSuiviDeDemandes : TypeLigneAffichage
{
    // Numero (of TypeLigneAffichage) is the request's number in the request table.
    TypeDemandeReservation DemandeReservation;
    QString StrDate;
    QString StrDuree;
    // In places.
    uint32_t Duree = 0;
    QString StrPeriode;
    uint32_t PremiereSemaine = 0;
    std::vector<uint32_t> PlaceDemande;
    QString StrCreneau;
    QString StrTypologie;
    QString StrPromotions;
    QString StrMatiere;
    QString StrCapacite;
    QString StrFamilles;
    QString StrSite;
    QString StrSalles;
    QString StrCommentaire;
    bool CommentaireTronque = false;
    QString StrValidation;
    QString StrDestinataire;
    TListeNomEtCouleur ListeDestinataires;

    // The collation key of the sort column when it is a text.
    QByteArray CleTri;
};

// What the table reads of the base: the request table and the user's own extraction.
struct TBaseSuiviDemandes
{
    TXiDemandeReservation* Demandes = nullptr;
    std::function<bool(uint32_t ADemande)> DansMesDemandesExtraites;
};

class TAffichageListeSuiviDeDemandes
    : public TAffichageLignesDemandes<TypeAffichageListeSuiviDeDemandes, TypeColonneSuiviDeDemandes>
{
    using T = TypeAffichageListeSuiviDeDemandes;
    using C = TypeColonneSuiviDeDemandes;
    using TMere = TAffichageLignesDemandes<TypeAffichageListeSuiviDeDemandes, TypeColonneSuiviDeDemandes>;

public:
    // ABase and ATextes outlive the table.
    TAffichageListeSuiviDeDemandes(TBaseSuiviDemandes ABase, ITextesListeDemandes& ATextes, C AColTri,
                                   const TEnsembleColonnesLignes& AColonnesVisibles);

    // Empties the table, counts the requests given and makes a row for each one in the user's
    // own extraction.
    void Initialiser(const std::vector<uint32_t>& ADemandes);
    // One row for each of these requests, whatever the extraction (the printout of a selection).
    void InitialiserSelection(const std::vector<uint32_t>& ANumeros);
    // The rows of these requests rebuilt, made, or removed (with their selection) when the
    // request is gone or out of the user's extraction; the total is not counted again.
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros);

    C ColTri() const { return ColTri1(); }
    void SetColTri(C AColonne);
    void SetColSuiviDeDemandesVisibles(const TEnsembleColonnesLignes& AColonnes) { SetColonnesVisibles(AColonnes); }

    // Type-ahead on the sort column. Period and slot: the rank of the first row whose text
    // starts with the typed text, -1 when none. The other columns: the rank of the first row
    // not below the typed value, the row count when every row is below it.
    int32_t GetRangPourParseur(const QString& AChaine);

    // The list shows a hint only when the text does not fit.
    bool AutoriserHint(const QString&, uint32_t) const { return false; }

    // The text a cell of the column shows for a row read by GetIndexTri.
    QString TexteColonnePublic(const T& ALigne, C AColonne) const { return TexteColonne(ALigne, AColonne); }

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
    void CalculerColonne(T& ALigne, C AColonne, bool APourAffichage);
    bool EstMienne(uint32_t ANumero) const;

    TBaseSuiviDemandes FBase;
    ITextesListeDemandes& FTextes;
    std::vector<uint32_t> FDemandes;
};

} // namespace orv
