#pragma once
// TAffichageLignesDemandes<T, C>: what the two booking-request row tables (the request list and
// the follow-up of one's own requests) share above the line table: a row read completed, the rank
// of a request, the requests of every row, the selection by request number and type-ahead by
// halves of the sorted rows. Each table adds its filling, its columns and its texts.
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "domain/reservations/DemandeReservation.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orv {

template <class T, class C>
class TAffichageLignesDemandes : public TAffichageLignes<T, C>
{
    using TMere = TAffichageLignes<T, C>;

public:
    // ADemandes (the base's request table) outlives the table.
    TAffichageLignesDemandes(TXiDemandeReservation* ADemandes, C AColTri, C AColBidon,
                             const TEnsembleColonnesLignes& AColonnesVisibles, int32_t ANombreColonnes)
        : TMere(AColTri, AColBidon, AColonnesVisibles, ANombreColonnes), FDemandes(ADemandes)
    {
    }

    // The row at that rank (from 1), completed first; false (ALigne left as it was) for none.
    bool GetIndexTri(uint32_t ANumeroLigne, T& ALigne)
    {
        TArticle<T>* a = this->GetArticleDeRang(ANumeroLigne);
        if (!a)
            return false;
        this->CalculerPourAffichageComplet(a);
        return this->TryGet(a->FNumero, ALigne);
    }
    // The rank of the request's row; false when it has none.
    bool GetNumeroLigne(uint32_t ANumeroDemande, uint32_t& ANumeroLigne)
    {
        ANumeroLigne = this->RangDuNumero(ANumeroDemande);
        return ANumeroLigne != 0;
    }
    // The requests of every row, ascending.
    std::vector<uint32_t> GetListeDemandeReservation() const
    {
        std::vector<uint32_t> r;
        for (uint32_t n : this->NumerosArticles()) {
            T ligne;
            if (this->TryGet(n, ligne))
                r.push_back(ligne.Numero);
        }
        std::sort(r.begin(), r.end());
        return r;
    }

    void SetSelectionSelonDemandes(const std::vector<uint32_t>& ADemandes) { this->SetSelectionSelonNumeros(ADemandes); }
    std::vector<uint32_t> GetDemandesSelectionnees() const { return this->GetNumerosSelectionnes(); }
    uint32_t NombreDemandesSelectionnees() const { return this->NombreSelectionnes(); }
    uint32_t NumeroPremiereDemandeSelectionnee() { return this->NumeroPremierSelectionne(); }

    // The tooltip of a cell.
    QString GetHint(const QString& ANomColonne, uint32_t ALigne) { return TMere::GetHint(ANomColonne, ALigne); }

    uint32_t NombreLignes() const { return this->NombreArticles(); }

protected:
    bool ArticleExiste(uint32_t ANumero) override { return ANumero != 0 && FDemandes->Existe(ANumero); }

    // Empties the table and makes one row for each of these requests that exists, whatever the
    // table's filter (the printout of a selection); the requests given a row, in order.
    std::vector<uint32_t> RemplirSelection(const std::vector<uint32_t>& ANumeros)
    {
        std::vector<uint32_t> ajoutees;
        this->IndexTri->SetEnabled(false);
        this->Clear();
        for (uint32_t n : ANumeros)
            if (ArticleExiste(n) && this->ArticlesDuNumero(n).empty()) {
                this->AjouterLigne(n);
                ajoutees.push_back(n);
            }
        this->DefinirNombreExtraitEtNonExtrait(uint32_t(ajoutees.size()));
        this->IndexTri->SetEnabled(true);
        return ajoutees;
    }

    // Every row of the request goes, and with it its selection (the request is gone or out of
    // the table's filter).
    void RetirerLignesDe(uint32_t ANumero)
    {
        for (TArticle<T>* a : this->ArticlesDuNumero(ANumero))
            this->DetruireArticle(a);
    }
    // Type-ahead on AColonne: the rank of the first row not below the typed text, by halves of
    // the sorted rows; 0 for an empty list, the row count when every row is below it, -1 for a
    // column that cannot be searched.
    int32_t RangParMoities(const QString& AChaine, C AColonne)
    {
        T masque;
        if (!this->MasqueRecherche(AChaine, AColonne, masque))
            return -1;
        const uint32_t nombre = this->NombreArticlesVisibles();
        if (nombre == 0)
            return 0;
        uint32_t bas = 1, haut = nombre + 1;
        while (bas < haut) {
            const uint32_t milieu = bas + (haut - bas) / 2;
            const TArticle<T>* a = this->GetArticleDeRang(milieu);
            if (this->CompareIndexTriSelonColonne(a->Contenu, masque, AColonne) < 0)
                bas = milieu + 1;
            else
                haut = milieu;
        }
        return int32_t(std::min(bas, nombre));
    }

    TXiDemandeReservation* const FDemandes;
};

} // namespace orv
