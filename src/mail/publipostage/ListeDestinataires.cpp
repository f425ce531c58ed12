/*
 * Keeps one flat list of (kind, number) pairs in order of addition. Every addition passes through
 * the two-argument AjouterDestinataire, which holds the only test for repeats. The counts walk
 * that list and select kinds by a bit set; the e-mail count also resolves each selected pair to an
 * article in the table its kind designates.
 */
#include "mail/publipostage/ListeDestinataires.h"

#include "core/outils/Chaines.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "mail/publipostage/internal/ArticleParNumero.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "users/base/XiUtilisateur.h"

#include <algorithm>

namespace orv {

namespace {

// The kind decides which table the number refers to, so 12 as a student and 12 as a parent are
// different articles. Each lookup is tested for null before its address is read.
bool AAdresse(const TBaseXiOV& ABase, const TXiUtilisateur* AUtilisateurs, const TDestinataireMail& AD)
{
    switch (AD.Genre) {
    case TGenreDestinataire::DestProfesseur:
    case TGenreDestinataire::DestEquipePedagogique: {
        // Teachers' and teams' addresses are tested as stored.
        const TypeRessource* r = publipostage::ArticleParNumero<TypeRessource>(ABase.XiRessource(), AD.Ressource);
        return r && !r->Email.isEmpty();
    }
    case TGenreDestinataire::DestResponsableSalle: {
        const TypeRessource* r = publipostage::ArticleParNumero<TypeRessource>(ABase.XiRessource(), AD.Ressource);
        // The article comes from the same table as for teachers, but the address tested is
        // EmailResponsable, not Email.
        return r && !r->EmailResponsable.isEmpty();
    }
    case TGenreDestinataire::DestEleve: {
        const TypeEleve* e = publipostage::ArticleParNumero<TypeEleve>(ABase.XiEleve(), AD.Ressource);
        // Trimmed first, so an address made only of blanks counts as none.
        return e && !RognerBlancsEtControles(e->Email).isEmpty();
    }
    case TGenreDestinataire::DestUtilisateur: {
        const TypeCopieUtilisateur* c = publipostage::ArticleParNumero<TypeCopieUtilisateur>(ABase.XiCopieUtilisateur(), AD.Ressource);
        // A user takes two steps: the number finds a copy in the base, and its NoOriginal finds
        // the article in the users file that holds the address. A copy with NoOriginal 0 leads to
        // no user.
        if (!c || c->NoOriginal == 0) {
            return false;
        }
        const TypeUtilisateur* u = publipostage::ArticleParNumero<TypeUtilisateur>(AUtilisateurs, c->NoOriginal);
        return u && !RognerBlancsEtControles(u->Email).isEmpty();
    }
    case TGenreDestinataire::DestParent: {
        const TypeResponsable* p = publipostage::ArticleParNumero<TypeResponsable>(ABase.XiResponsable(), AD.Ressource);
        return p && !RognerBlancsEtControles(p->EMail).isEmpty();
    }
    }
    return false;
}

} // namespace

bool TListeDestinataires::Contient(TGenreDestinataire AGenre, uint32_t ANumero) const
{
    // A linear scan runs at each addition: putting 1000 distinct pairs into an empty list compares
    // 0 + 1 + ... + 999 = 499,500 pairs.
    return std::any_of(FListeDestinataire.begin(), FListeDestinataire.end(), [&](const TDestinataireMail& d) {
        return d.Genre == AGenre && d.Ressource == ANumero;
    });
}

bool TListeDestinataires::AjouterDestinataire(TGenreDestinataire AGenre, uint32_t ANumero)
{
    if (Contient(AGenre, ANumero)) {
        return false;
    }
    FListeDestinataire.push_back({AGenre, ANumero});
    return true;
}

void TListeDestinataires::AjouterListeDestinataires(TGenreDestinataire AGenre, const std::vector<uint32_t>& ANumeros)
{
    for (uint32_t n : ANumeros) {
        // The answer is ignored, so repeats are dropped silently: 5, 5, 7 added to an empty list
        // leave two pairs.
        AjouterDestinataire(AGenre, n);
    }
}

void TListeDestinataires::AjouterListeDestinataires(const TListeDestinataires& AListe)
{
    // A copy first: the list may be added to itself.
    const std::vector<TDestinataireMail> autres = AListe.FListeDestinataire;
    for (const TDestinataireMail& d : autres) {
        AjouterDestinataire(d.Genre, d.Ressource);
    }
}

int TListeDestinataires::NombreDestinataire(TEnsembleGenresDestinataire AGenres) const
{
    return static_cast<int>(std::count_if(FListeDestinataire.begin(), FListeDestinataire.end(),
                                          [AGenres](const TDestinataireMail& d) {
                                              // DestParent has ordinal 5, hence bit 32: 31 & 32 is
                                              // 0 and leaves parents out, while 63 & 32 is 32 and
                                              // counts them.
                                              return (AGenres & BitGenreDestinataire(d.Genre)) != 0;
                                          }));
}

uint32_t TListeDestinataires::NumeroDestinataire(int AIndex) const
{
    return AIndex >= 0 && AIndex < NombreDestinataire() ? FListeDestinataire[static_cast<size_t>(AIndex)].Ressource : 0;
}

TGenreDestinataire TListeDestinataires::GenreDuDestinataire(int AIndex) const
{
    // The default kind is also a normal answer, so a caller must check the index against
    // NombreDestinataire() to tell the two apart.
    return AIndex >= 0 && AIndex < NombreDestinataire() ? FListeDestinataire[static_cast<size_t>(AIndex)].Genre
                                                        : FGenreParDefaut;
}

int TListeDestinataires::NombreAdresseEmailPresente(const TBaseXiOV& ABase, const TXiUtilisateur* AUtilisateurs,
                                                    TEnsembleGenresDestinataire AGenres) const
{
    int n = 0;
    for (const TDestinataireMail& d : FListeDestinataire) {
        // The bit test comes first and spares the table lookups for kinds that are left out.
        if ((AGenres & BitGenreDestinataire(d.Genre)) != 0 && AAdresse(ABase, AUtilisateurs, d)) {
            ++n;
        }
    }
    return n;
}

} // namespace orv
