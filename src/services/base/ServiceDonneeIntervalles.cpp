// The interval algebra of unavailabilities and wishes, one template over the two tables that hold
// them (resources', courses'). Every step reads the owner's records of the kind afresh, handles
// the first one concerned and hands what is left to a recursive step, so that the invariant
// (no overlap, touching records of different weeks) holds after each written record.

#include "services/base/ServiceDonnee.h"

#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/base/IntervallesPlaces.h"
#include "services/base/OperationsService.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

template <class T>
struct TraitsDisponibilite;

template <>
struct TraitsDisponibilite<TypeDisponibiliteRessource>
{
    using Table = TXiDisponibiliteRessource;
    static void DefinirProprietaire(TypeDisponibiliteRessource& A, uint32_t N) { A.NumeroRessource = N; }
    static std::vector<uint32_t> Numeros(Table* ATable, uint32_t AProprietaire, TypeGenreDisponibilite AGenre)
    {
        TypeDisponibiliteRessource masque;
        masque.NumeroRessource = AProprietaire;
        masque.Genre = AGenre;
        return ATable->FIndexParNumeroRessourceEtGenre->TrouverNumeros(masque, 2);
    }
    static std::vector<uint32_t> Tous(Table* ATable, uint32_t AProprietaire)
    {
        return ATable->NumerosArticlesDeRessourceNumero(AProprietaire);
    }
};

template <>
struct TraitsDisponibilite<TypeDisponibiliteCours>
{
    using Table = TXiDisponibiliteCours;
    static void DefinirProprietaire(TypeDisponibiliteCours& A, uint32_t N) { A.NumeroCours = N; }
    static std::vector<uint32_t> Numeros(Table* ATable, uint32_t AProprietaire, TypeGenreDisponibilite AGenre)
    {
        return ATable->NumerosArticlesDeCoursNumeroEtDeGenre(AProprietaire, AGenre);
    }
    static std::vector<uint32_t> Tous(Table* ATable, uint32_t AProprietaire)
    {
        return ATable->NumerosArticlesDeCoursNumero(AProprietaire);
    }
};

template <class T>
class TAlgebreDisponibilites
{
    using Traits = TraitsDisponibilite<T>;

public:
    TAlgebreDisponibilites(TServicesBaseTransactionnel& AService, typename Traits::Table* ATable, const TXi* AProprietaires)
        : FService(AService), FTable(ATable), FProprietaires(AProprietaires)
    {
    }

    void Ajouter(uint32_t AProprietaire, const TypeIntervallePlaces& I, TypeGenreDisponibilite AGenre,
                 const TypeDomaine& W)
    {
        ExecuterDansTransaction(FService, true, [&] { AjouterDansTransaction(AProprietaire, I, AGenre, W); });
    }

    void Enlever(uint32_t AProprietaire, const TypeIntervallePlaces& I, TypeGenreDisponibilite AGenre,
                 const TypeDomaine& W)
    {
        if (!FProprietaires->Existe(AProprietaire) || I.Fin < I.Debut)
            return;
        for (uint32_t n : Traits::Numeros(FTable, AProprietaire, AGenre)) {
            T stocke = FTable->Get(n);
            const TypeIntervallePlaces S{stocke.PlaceDebut, stocke.PlaceFin};
            if (!SeChevauchent(I, S))
                continue;
            const TypeDecoupagePlaces d = DecouperPlaces(I, S);
            const TypeDomaine semaines = stocke.DomaineDisponibilite;
            // A record that holds none of the weeks keeps its places whole: cutting it would only
            // split equal neighbours apart.
            if (PartagentDesSemaines(semaines, W)) {
                const TypeDomaine reste = SemainesSauf(semaines, W);
                try {
                    if (reste.EstVide()) {
                        FTable->DetruireCS(n);
                    } else {
                        stocke.PlaceDebut = d.Chevauchement.Debut;
                        stocke.PlaceFin = d.Chevauchement.Fin;
                        stocke.DomaineDisponibilite = reste;
                        FTable->ModifierCS(n, stocke);
                    }
                } catch (const Exception&) {
                    // The step goes on with what the table kept.
                }
                for (const auto& partie : {d.Gauche, d.Droite})
                    if (partie && !partie->DuNouveau)
                        try {
                            Creer(AProprietaire, partie->Places, AGenre, semaines);
                        } catch (const Exception&) {
                        }
            }
            for (const auto& partie : {d.Gauche, d.Droite})
                if (partie && partie->DuNouveau)
                    Enlever(AProprietaire, partie->Places, AGenre, W);
            return;
        }
    }

    void Copier(uint32_t ASource, uint32_t ACible)
    {
        if (!FProprietaires->Existe(ACible))
            return;
        for (uint32_t n : Traits::Tous(FTable, ASource)) {
            T copie = FTable->Get(n);
            copie.Ident = 0;
            Traits::DefinirProprietaire(copie, ACible);
            FTable->CreerCS(copie);
        }
    }

    void Effacer(uint32_t AProprietaire)
    {
        for (uint32_t n : Traits::Tous(FTable, AProprietaire))
            FTable->DetruireCS(n);
    }

    void Effacer(uint32_t AProprietaire, TypeGenreDisponibilite AGenre)
    {
        for (uint32_t n : Traits::Numeros(FTable, AProprietaire, AGenre))
            FTable->DetruireCS(n);
    }

private:
    void AjouterDansTransaction(uint32_t P, const TypeIntervallePlaces& I, TypeGenreDisponibilite AGenre,
                                const TypeDomaine& W)
    {
        // A range without place or week covers nothing.
        if (!FProprietaires->Existe(P) || I.Fin < I.Debut || W.EstVide())
            return;
        if (AGenre == TypeGenreDisponibilite::GRDisponibilite)
            Enlever(P, I, TypeGenreDisponibilite::GRVoeu, W);
        else if (AjouterVoeuAutourIndisponibilite(P, I, W))
            return;
        for (uint32_t n : Traits::Numeros(FTable, P, AGenre)) {
            const T stocke = FTable->Get(n);
            const TypeIntervallePlaces S{stocke.PlaceDebut, stocke.PlaceFin};
            const TypeDomaine Ws = stocke.DomaineDisponibilite;
            const TypeIntervallePlaces reunion{std::min(I.Debut, S.Debut), std::max(I.Fin, S.Fin)};
            if (SeChevauchent(I, S)) {
                if (W == Ws) {
                    if (reunion != S) {
                        FTable->DetruireCS(n);
                        Ajouter(P, reunion, AGenre, W);
                    }
                    return;
                }
                const TypeDecoupagePlaces d = DecouperPlaces(I, S);
                FTable->DetruireCS(n);
                Ajouter(P, d.Chevauchement, AGenre, UnionSemaines(W, Ws));
                for (const auto& partie : {d.Gauche, d.Droite})
                    if (partie)
                        Ajouter(P, partie->Places, AGenre, partie->DuNouveau ? W : Ws);
                return;
            }
            if (SeTouchent(I, S) && W == Ws) {
                FTable->DetruireCS(n);
                Ajouter(P, reunion, AGenre, W);
                return;
            }
        }
        Creer(P, I, AGenre, W);
    }

    // A wish that meets an unavailability sharing its weeks goes around it: the places on each
    // side with all the weeks, its own places with the weeks the unavailability leaves. True
    // when it did.
    bool AjouterVoeuAutourIndisponibilite(uint32_t P, const TypeIntervallePlaces& I, const TypeDomaine& W)
    {
        for (uint32_t n : Traits::Numeros(FTable, P, TypeGenreDisponibilite::GRDisponibilite)) {
            const T indispo = FTable->Get(n);
            if (!SeChevauchent(I, {indispo.PlaceDebut, indispo.PlaceFin}) || !PartagentDesSemaines(W, indispo.DomaineDisponibilite))
                continue;
            if (I.Debut < indispo.PlaceDebut)
                Ajouter(P, {I.Debut, indispo.PlaceDebut - 1}, TypeGenreDisponibilite::GRVoeu, W);
            if (I.Fin > indispo.PlaceFin)
                Ajouter(P, {indispo.PlaceFin + 1, I.Fin}, TypeGenreDisponibilite::GRVoeu, W);
            const TypeDomaine reste = SemainesSauf(W, indispo.DomaineDisponibilite);
            if (!reste.EstVide())
                Ajouter(P, I, TypeGenreDisponibilite::GRVoeu, reste);
            return true;
        }
        return false;
    }

    void Creer(uint32_t P, const TypeIntervallePlaces& I, TypeGenreDisponibilite AGenre, const TypeDomaine& W)
    {
        T article;
        article.Genre = AGenre;
        Traits::DefinirProprietaire(article, P);
        article.PlaceDebut = I.Debut;
        article.PlaceFin = I.Fin;
        article.DomaineDisponibilite = W;
        FTable->CreerCS(article);
    }

    TServicesBaseTransactionnel& FService;
    typename Traits::Table* FTable;
    const TXi* FProprietaires;
};

} // namespace

namespace {

TAlgebreDisponibilites<TypeDisponibiliteRessource> AlgebreRessources(TServicesBaseTransactionnel& AService,
                                                                     TBaseXiOV* ABase)
{
    return {AService, ABase->XiDisponibiliteRessource(), ABase->XiRessource()};
}

TAlgebreDisponibilites<TypeDisponibiliteCours> AlgebreCours(TServicesBaseTransactionnel& AService, TBaseXiOV* ABase)
{
    return {AService, ABase->XiDisponibiliteCours(), ABase->XiCours()};
}

} // namespace

void TServiceDonnee::AjouterIntervalleRessource(uint32_t ARessource, const TypeIntervallePlaces& APlaces,
                                                TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines)
{
    AlgebreRessources(*this, FBaseXiOV).Ajouter(ARessource, APlaces, AGenre, ASemaines);
}

void TServiceDonnee::AjouterIntervalleCours(uint32_t ACours, const TypeIntervallePlaces& APlaces,
                                            TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines)
{
    AlgebreCours(*this, FBaseXiOV).Ajouter(ACours, APlaces, AGenre, ASemaines);
}

void TServiceDonnee::EnleverIntervalleRessource(uint32_t ARessource, const TypeIntervallePlaces& APlaces,
                                                TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines)
{
    AlgebreRessources(*this, FBaseXiOV).Enlever(ARessource, APlaces, AGenre, ASemaines);
}

void TServiceDonnee::EnleverIntervalleCours(uint32_t ACours, const TypeIntervallePlaces& APlaces,
                                            TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines)
{
    AlgebreCours(*this, FBaseXiOV).Enlever(ACours, APlaces, AGenre, ASemaines);
}

void TServiceDonnee::CopierIntervallesRessource(uint32_t ASource, uint32_t ACible)
{
    AlgebreRessources(*this, FBaseXiOV).Copier(ASource, ACible);
}

void TServiceDonnee::CopierIntervallesCours(uint32_t ASource, uint32_t ACible)
{
    AlgebreCours(*this, FBaseXiOV).Copier(ASource, ACible);
}

void TServiceDonnee::EffacerIntervallesRessource(uint32_t ARessource)
{
    AlgebreRessources(*this, FBaseXiOV).Effacer(ARessource);
}

void TServiceDonnee::EffacerIntervallesCours(uint32_t ACours)
{
    AlgebreCours(*this, FBaseXiOV).Effacer(ACours);
}

void TServiceDonnee::EffacerIntervallesCours(uint32_t ACours, TypeGenreDisponibilite AGenre)
{
    AlgebreCours(*this, FBaseXiOV).Effacer(ACours, AGenre);
}

} // namespace orv
