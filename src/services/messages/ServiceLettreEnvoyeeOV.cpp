/*
 * Adds, edits and deletes rows for sent letters, keeping each row in step with the external file
 * that holds its document. Creation stores the file first and puts its number in the row; deletion
 * removes the row first and then deals with the file. Edits of a single field pass through Ecrire,
 * and the array operations run the single-letter methods through Tableau. The deletion mode is
 * state held by the service, so it applies to later deletions until it is changed again.
 */
#include "services/messages/ServiceLettreEnvoyeeOV.h"

#include "core/serialisation/FluxSerialisable.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TServiceLettreEnvoyeeOV::DefinirProxies()
{
    EnregistrerProxy(IServiceLettreEnvoyeeOV::IID, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesDonnees);
    EnregistrerProxy(IServiceLettreEnvoyeeServeur::IID, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesDonnees);
}

// Changes one row by read, modify and write: the callback works on a local copy, and nothing is
// stored until ModifierCS. The check comes first, so a row that may not be modified is refused
// before the callback runs.
void TServiceLettreEnvoyeeOV::Ecrire(uint32_t ANumero, const std::function<void(TypeLettreEnvoyee&)>& AChanger)
{
    TXiLettreEnvoyeeOV* lettres = FBaseXiOV->XiLettreEnvoyee();
    VerifierModifiable(lettres, ANumero);
    TypeLettreEnvoyee l = lettres->Get(ANumero);
    AChanger(l);
    lettres->ModifierCS(ANumero, l);
}

void TServiceLettreEnvoyeeOV::Creer(const QString& ANomFichier, TFluxSerialisable* AStream,
                                    TypeGenreIndividuMessage AGenreDestinataire, const QString& ANomDestinataire,
                                    uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible,
                                    const QString& ANomCible, const QString& ANomClasseCible, uint32_t ANumeroCible,
                                    TypeCategorieMessage ACategorie, double ADateEnvoi,
                                    const QString& ALibelleLettreType, uint32_t ANumeroLettreType,
                                    uint32_t& ANumeroCree)
{
    // Checked before the transaction opens, so a refused call has begun neither file nor row.
    if (ANomFichier.isEmpty() || !AStream)
        RefuserContexte();
    EnTransaction([&] {
        TXiLettreEnvoyeeOV* lettres = FBaseXiOV->XiLettreEnvoyee();
        uint32_t fichier = 0;
        // The file comes before the row because its number, returned through fichier, is stored in
        // the row below.
        ServiceFichierExterne().CreerFichier(TXiLettreEnvoyee::MakePathRelatifFichier(ANomFichier),
                                             TXiLettreEnvoyee::GenreFichierExterne, AStream, fichier);
        TypeLettreEnvoyee l;
        lettres->InitialiserArticle(l);
        l._GenreDestinataire = EnumEnEntierStocke(AGenreDestinataire);
        l.NomDestinataire = ANomDestinataire;
        l.NumeroDestinataire = ANumeroDestinataire;
        l._GenreCible = EnumEnEntierStocke(AGenreCible);
        l.NomCible = ANomCible;
        l.NomClasseCible = ANomClasseCible;
        l.NumeroCible = ANumeroCible;
        l._Categorie = EnumEnEntierStocke(ACategorie);
        l.DateEnvoi = ADateEnvoi;
        l.NumeroFichierExterne = fichier;
        l.LibelleLettreType = ALibelleLettreType;
        l.NumeroLettreType = ANumeroLettreType;
        l.ProduitEnvoyeur = TypeProduitMessage::PSX_OV;
        ANumeroCree = lettres->CreerCS(l);
    });
}

// Matches on genre as well as number, since each row identifies a person by the pair. The rows are
// written directly, without the VerifierModifiable that Ecrire applies.
void TServiceLettreEnvoyeeOV::GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, uint32_t ANumero)
{
    EnTransaction([&] {
        TXiLettreEnvoyeeOV* lettres = FBaseXiOV->XiLettreEnvoyee();
        const int32_t genre = EnumEnEntierStocke(AGenre);
        const std::vector<uint32_t> numeros = lettres->NumerosArticles();
        for (uint32_t n : numeros) {
            TypeLettreEnvoyee l = lettres->Get(n);
            if (l._GenreDestinataire == genre && l.NumeroDestinataire == ANumero) {
                l.NumeroDestinataire = 0;
                lettres->ModifierCS(n, l);
            }
        }
        // The second pass reads each row afresh, so it keeps what the first one wrote. If person
        // 12 is both recipient and target of a letter, the first pass stores recipient 0 and
        // target 12, the second stores 0 and 0.
        for (uint32_t n : numeros) {
            TypeLettreEnvoyee l = lettres->Get(n);
            if (l._GenreCible == genre && l.NumeroCible == ANumero) {
                l.NumeroCible = 0;
                lettres->ModifierCS(n, l);
            }
        }
    });
}

void TServiceLettreEnvoyeeOV::ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType)
{
    Ecrire(ANumeroLettreEnvoyee, [&](TypeLettreEnvoyee& l) { l.NumeroLettreType = ANumeroLettreType; });
}

IPtr<IResultat> TServiceLettreEnvoyeeOV::ModifierLettreTypeTableau(const TNumeros& ATableauLettresEnvoyees,
                                                                   uint32_t ANumeroLettreType,
                                                                   TypeOptionOperationTableau AOption)
{
    return Tableau(FBaseXiOV->XiLettreEnvoyee(), ATableauLettresEnvoyees, false, AOption,
                   [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}

void TServiceLettreEnvoyeeOV::ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, double ADateEnvoi)
{
    Ecrire(ANumeroLettreEnvoyee, [&](TypeLettreEnvoyee& l) { l.DateEnvoi = ADateEnvoi; });
}

// Hands back the previous mode so that the caller can restore it: from the initial true, a call
// with false puts true in AOnPrecedent, and passing that value later restores deletion of the
// files. The old value has to be copied out before it is overwritten.
void TServiceLettreEnvoyeeOV::ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent)
{
    AOnPrecedent = FModeSuppressionFichierExterne;
    FModeSuppressionFichierExterne = AOn;
}

IPtr<IResultat> TServiceLettreEnvoyeeOV::SupprimerToutesAvant(double ADateLimite, TypeOptionOperationTableau AOption)
{
    TXiLettreEnvoyeeOV* lettres = FBaseXiOV->XiLettreEnvoyee();
    TNumeros anciennes;
    // Numbers are gathered first, so nothing is deleted during the walk. The comparison is strict:
    // with a limit of 45000.0, a letter dated 44999.5 goes and one dated exactly 45000.0 stays.
    for (uint32_t n : lettres->NumerosArticles())
        if (lettres->Get(n).DateEnvoi < ADateLimite)
            anciennes.push_back(n);
    return SupprimerTableau(anciennes, AOption);
}

void TServiceLettreEnvoyeeOV::Supprimer(uint32_t ANumeroLettreEnvoyee)
{
    EnTransaction([&] {
        TXiLettreEnvoyeeOV* lettres = FBaseXiOV->XiLettreEnvoyee();
        VerifierSupprimable(lettres, ANumeroLettreEnvoyee);
        // Read now because the row is gone after DetruireCS.
        const uint32_t fichier = lettres->Get(ANumeroLettreEnvoyee).NumeroFichierExterne;
        lettres->DetruireCS(ANumeroLettreEnvoyee);
        // A letter with file number 0, or whose file row no longer exists, is finished here. The
        // return leaves only the lambda, not the enclosing transaction call.
        if (fichier == 0 || !FBaseXiOV->XiFichierExterne()->Existe(fichier))
            return;
        if (FModeSuppressionFichierExterne)
            ServiceFichierExterne().SupprimerFichier(fichier, true);
        else
            ServiceFichierExterne().SupprimerArticle(fichier);
    });
}

IPtr<IResultat> TServiceLettreEnvoyeeOV::SupprimerTableau(const TNumeros& ATableauLettresEnvoyees,
                                                          TypeOptionOperationTableau AOption)
{
    return Tableau(FBaseXiOV->XiLettreEnvoyee(), ATableauLettresEnvoyees, true, AOption,
                   [&](uint32_t n) { Supprimer(n); });
}

IPtr<IResultat> TServiceLettreEnvoyeeOV::SupprimerToutes(TypeOptionOperationTableau AOption)
{
    return SupprimerTableau(FBaseXiOV->XiLettreEnvoyee()->NumerosArticles(), AOption);
}

void TServiceLettreEnvoyeeOV::RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee,
                                                     Possede<TFluxSerialisable>& AStreamFichier)
{
    AStreamFichier =
        FBaseXiOV->XiFichierExterne()->GetStream(FBaseXiOV->XiLettreEnvoyee()->Get(ANumeroLettreEnvoyee).NumeroFichierExterne);
}

} // namespace orv
