/*
 * Writes and maintains the archive of SMS sent, working on whole records: a setter reads a copy,
 * changes some fields and writes the copy back under the same number. Deletions and the clearing
 * of a person run in a transaction, while the single-record setters and the creation write
 * directly. The array operations call the single-record methods for each number, so the checks of
 * those methods hold there as well.
 */
#include "services/messages/ServiceSMSEnvoyeOV.h"

#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/messages/SMSEnvoye.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TServiceSMSEnvoyeOV::DefinirProxies()
{
    EnregistrerProxy(IServiceSMSEnvoyeOV::IID, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesDonnees);
}

// The target comes before the addressee here. Both groups use the same types, so the compiler does
// not notice a caller that swaps them.
void TServiceSMSEnvoyeOV::Creer(const QString& APNSMID, double ADateEnvoi, TypeGenreIndividuMessage AGenreCible,
                                const QString& ANomCible, const QString& ANomClasseCible, uint32_t ANumeroCible,
                                TypeGenreIndividuMessage AGenreDestinataire, const QString& ANomDestinataire,
                                const QString& ATelDestinataire, uint32_t ANumeroDestinataire,
                                const QString& ALibelleSMSType, uint32_t ANumeroSMSType, const QString& ATexte,
                                uint32_t& ANumeroCree)
{
    // Checked before the table is touched, so a refused SMS leaves no record behind.
    if (ATelDestinataire.isEmpty())
        RefuserContexte();
    TXiSMSEnvoyeOV* archive = FBaseXiOV->XiSMSEnvoye();
    TypeSMSEnvoye s;
    // The table prepares the record first, then the given fields go over it. The status, error and
    // cost are not set here; ModifierEtat fills them later.
    archive->InitialiserArticle(s);
    s.PNSMID = APNSMID;
    s.DateEnvoi = ADateEnvoi;
    s._GenreCible = EnumEnEntierStocke(AGenreCible);
    s.NomCible = ANomCible;
    s.NomClasseCible = ANomClasseCible;
    s.NumeroCible = ANumeroCible;
    s._GenreDestinataire = EnumEnEntierStocke(AGenreDestinataire);
    s.NomDestinataire = ANomDestinataire;
    s.TelDestinataire = ATelDestinataire;
    s.NumeroDestinataire = ANumeroDestinataire;
    // The label is stored beside the template number, so it can still be read once the number has
    // been set to 0.
    s.LibelleSMSType = ALibelleSMSType;
    s.NumeroSMSType = ANumeroSMSType;
    s.Texte = ATexte;
    s.ProduitEnvoyeur = TypeProduitMessage::PSX_OV;
    ANumeroCree = archive->CreerCS(s);
}

// A person is matched by kind and number together, because the same number can stand for someone
// else under another kind.
void TServiceSMSEnvoyeOV::GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, uint32_t ANumero)
{
    EnTransaction([&] {
        TXiSMSEnvoyeOV* archive = FBaseXiOV->XiSMSEnvoye();
        const int32_t genre = EnumEnEntierStocke(AGenre);
        // The numbers are taken once and serve both passes; the passes modify records but neither
        // add nor remove any.
        const std::vector<uint32_t> numeros = archive->NumerosArticles();
        for (uint32_t n : numeros) {
            TypeSMSEnvoye s = archive->Get(n);
            if (s._GenreDestinataire == genre && s.NumeroDestinataire == ANumero) {
                s.NumeroDestinataire = 0;
                archive->ModifierCS(n, s);
            }
        }
        // The second pass reads the records again. For an SMS sent to and about the same person,
        // the copy read here already has its addressee at 0; writing back a copy taken before the
        // first pass would restore the old number.
        for (uint32_t n : numeros) {
            TypeSMSEnvoye s = archive->Get(n);
            if (s._GenreCible == genre && s.NumeroCible == ANumero) {
                s.NumeroCible = 0;
                archive->ModifierCS(n, s);
            }
        }
    });
}

// Changes the number alone, without VerifierModifiable, and leaves LibelleSMSType as it was. A
// number of 0 takes the template off the SMS, which is how the deletion of a template uses it.
void TServiceSMSEnvoyeOV::ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType)
{
    TXiSMSEnvoyeOV* archive = FBaseXiOV->XiSMSEnvoye();
    TypeSMSEnvoye s = archive->Get(ANumeroSMSEnvoye);
    s.NumeroSMSType = ANumeroSMSType;
    archive->ModifierCS(ANumeroSMSEnvoye, s);
}

IPtr<IResultat> TServiceSMSEnvoyeOV::ModifierSMSTypeTableau(const TNumeros& ATableauSMSEnvoyes, uint32_t ANumeroSMSType,
                                                            TypeOptionOperationTableau AOption)
{
    return Tableau(FBaseXiOV->XiSMSEnvoye(), ATableauSMSEnvoyes, false, AOption,
                   [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}

void TServiceSMSEnvoyeOV::ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const QString& AErreur,
                                       double ACout)
{
    TXiSMSEnvoyeOV* archive = FBaseXiOV->XiSMSEnvoye();
    // Unlike ModifierSMSType, this checks first that the record may be changed.
    VerifierModifiable(archive, ANumeroSMSEnvoye);
    TypeSMSEnvoye s = archive->Get(ANumeroSMSEnvoye);
    s.CodeStatut = ACodeStatut;
    s.Erreur = AErreur;
    s.Cout = ACout;
    archive->ModifierCS(ANumeroSMSEnvoye, s);
}

void TServiceSMSEnvoyeOV::Supprimer(uint32_t ANumeroSMSEnvoye)
{
    // The check and the deletion share one transaction; a refusal raises from inside it.
    EnTransaction([&] {
        TXiSMSEnvoyeOV* archive = FBaseXiOV->XiSMSEnvoye();
        VerifierSupprimable(archive, ANumeroSMSEnvoye);
        archive->DetruireCS(ANumeroSMSEnvoye);
    });
}

IPtr<IResultat> TServiceSMSEnvoyeOV::SupprimerTableau(const TNumeros& ATableauSMSEnvoyes,
                                                      TypeOptionOperationTableau AOption)
{
    // Each number goes through Supprimer, with its own protection check.
    return Tableau(FBaseXiOV->XiSMSEnvoye(), ATableauSMSEnvoyes, true, AOption, [&](uint32_t n) { Supprimer(n); });
}

IPtr<IResultat> TServiceSMSEnvoyeOV::SupprimerTous(TypeOptionOperationTableau AOption)
{
    // The list of numbers is built before the first deletion, so the walk does not depend on a
    // table that is shrinking.
    return SupprimerTableau(FBaseXiOV->XiSMSEnvoye()->NumerosArticles(), AOption);
}

} // namespace orv
