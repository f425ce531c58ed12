/*
 * Checks the service of the kinds of establishment by creating, renaming and deleting through it,
 * then looking in the base's table. Creation is tried from a filled record and from a bare label,
 * the latter also repeated to obtain a refusal. Labels are handled as short strings of 25 where
 * they are compared with the stored record.
 */
#include "selftest/referentiel/TestServiceOV_GenreEtablissement.h"

#include "domain/etablissements/GenreEtablissement.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceGenreEtablissement::TesterCreerSurModele()
{
    GardeSansMessage(M::CreationSurModeleImpossible, [&] {
        // Held in the bounded type so that the label sent and the one expected have gone through
        // the same conversion.
        const TypeChaineCourte<25> libelle(Mot(25));
        TypeGenreEtablissement genre;
        // The record carries no number of its own; the one to look up comes back in numero.
        genre.Ident = 0;
        genre.Libelle = libelle;
        uint32_t numero = 0;
        DonnerServiceGenreEtablissement(BaseXiOV()->ListeProxies())->CreerSurModele(genre, numero);
        // Existence is checked before content, with a separate message, so a missing record is
        // told apart from one stored with another label.
        Verifier(BaseXiOV()->XiGenreEtablissement()->Existe(numero), M::ProblemeReferencementNumero1);
        Verifier(Relu(BaseXiOV()->XiGenreEtablissement(), numero, M::ProblemeIntegriteNumero1).Libelle == libelle,
                 M::ProblemeIntegriteNumero1);
    });
}

void TTestServiceGenreEtablissement::TesterCreer()
{
    // Shared by both creations below; a new label for the second would make it a valid creation
    // instead of a duplicate.
    const QString libelle = Mot(25);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceGenreEtablissement(BaseXiOV()->ListeProxies())->Creer(libelle, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiGenreEtablissement()->Existe(n); });
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceGenreEtablissement(BaseXiOV()->ListeProxies())->Creer(libelle, n);
    });
}

void TTestServiceGenreEtablissement::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t genre = CreerGenreEtablissement();
        DonnerServiceGenreEtablissement(BaseXiOV()->ListeProxies())->Supprimer(genre);
        Verifier(!BaseXiOV()->XiGenreEtablissement()->Existe(genre), M::GenreEtablissementNonSupprime);
    });
}

void TTestServiceGenreEtablissement::TesterModifierLibelle()
{
    Garde(M::GardeModification, [&] {
        const uint32_t genre = CreerGenreEtablissement();
        const TypeChaineCourte<25> libelle(Mot(25));
        // The bounded label is converted back to QString for the call, so the service receives
        // exactly the text that is compared afterwards.
        DonnerServiceGenreEtablissement(BaseXiOV()->ListeProxies())->ModifierLibelle(genre, QString(libelle));
        Verifier(Relu(BaseXiOV()->XiGenreEtablissement(), genre, M::ModificationImpossible).Libelle == libelle,
                 M::ModificationImpossible);
    });
}

} // namespace orv
