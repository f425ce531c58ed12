/*
 * Decides whether a printed resource gets a mail or a paper copy, from a mode and recipient bits
 * that are also written to and read from a property set. RessourceATraiter first rejects the kinds
 * of resource whose recipients are not chosen, noting for a teacher or a student whether an
 * address exists, then applies the rule of the target asked about. The address lookups give an
 * empty string for an unknown number, which therefore counts as having no address.
 */
#include "printing/rapport/OptionsEmailOV.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "printing/options/ProprietesOptions.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

using G = TypeGenreRessourceGrilleImp;

// LireProps and EcrireProps share these keys; renaming one cuts off the values already saved under
// it.
const QString CleMode = QStringLiteral("ModeEmail");
const QString CleDestinataires = QStringLiteral("DestinatairesEmail");
const QString CleTexteImpression = QStringLiteral("TexteImpression");
const QString CleSujet = QStringLiteral("Sujet");
const QString CleCorps = QStringLiteral("Corps");

} // namespace

QString AdresseEmailProfesseur(const TBaseXiOV& ABase, uint32_t AProfesseur)
{
    if (AProfesseur == 0 || !ABase.XiRessource()->Existe(AProfesseur))
        return {};
    return ABase.XiRessource()->Get(AProfesseur).Email.trimmed();
}

QString AdresseEmailEleve(const TBaseXiOV& ABase, uint32_t AEleve)
{
    if (AEleve == 0 || !ABase.XiEleve()->Existe(AEleve))
        return {};
    return ABase.XiEleve()->Get(AEleve).Email.trimmed();
}

bool TOptionsEmailOV::RessourceATraiter(const TBaseXiOV& ABase, uint32_t ANumero, TypeGenreRessourceGrilleImp AGenre,
                                        TypeCibleEmail ACible) const
{
    // Stays true for classes, TD and options, which have no single address, so the mail target
    // accepts them.
    bool avecAdresse = true;
    switch (AGenre) {
    case G::ProfesseurImp:
        if (!AvecDestinataire(impDestProfesseur))
            return false;
        avecAdresse = !AdresseEmailProfesseur(ABase, ANumero).isEmpty();
        break;
    case G::EleveImp:
        if (!AvecDestinataire(impDestEleve))
            return false;
        avecAdresse = !AdresseEmailEleve(ABase, ANumero).isEmpty();
        break;
    case G::ClasseImp:
    case G::TDImp:
    case G::OptionImp:
        if (!AvecDestinataire(impDestEleve) && !AvecDestinataire(impDestProfesseur))
            return false;
        break;
    default:
        return false;
    }
    switch (ACible) {
    case TypeCibleEmail::impCiblePourEmail:
        return avecAdresse;
    case TypeCibleEmail::impCiblePourImpressionMail:
        // In impMailSinonImprimer a teacher with an address gives false and one without gives
        // true; a class gives true although avecAdresse is true, since some of its recipients may
        // lack an address.
        return Mode == TypeModeEmail::impImprimerDoubleMail ||
               (Mode == TypeModeEmail::impMailSinonImprimer && !avecAdresse) ||
               (Mode == TypeModeEmail::impMailSinonImprimer &&
                (AGenre == G::ClasseImp || AGenre == G::TDImp || AGenre == G::OptionImp));
    case TypeCibleEmail::impCiblePourImpression:
        // A plain print ignores mode and address; only the recipient filter above applies.
        break;
    }
    return true;
}

void TOptionsEmailOV::LireProps(const TProprietes& AProps)
{
    TOptionsCibleEmail::LireProps(AProps);
    LireOrdinalImp(AProps, CleMode, Mode, TypeModeEmail::impImprimerDoubleMail);
    int32_t destinataires = Destinataires;
    LireOptionImp(AProps, CleDestinataires, destinataires);
    // Keeps the two defined recipient bits: a stored 7 becomes 3.
    Destinataires = TypeEmailDestinatairesImp(destinataires & 0x03);
    LireOptionImp(AProps, CleTexteImpression, TexteImpression);
    LireOptionImp(AProps, CleSujet, Sujet);
    LireOptionImp(AProps, CleCorps, Corps);
}

void TOptionsEmailOV::EcrireProps(TProprietes& AProps) const
{
    TOptionsCibleEmail::EcrireProps(AProps);
    EcrireOptionImp(AProps, CleMode, int32_t(Mode));
    EcrireOptionImp(AProps, CleDestinataires, int32_t(Destinataires));
    EcrireOptionImp(AProps, CleTexteImpression, TexteImpression);
    EcrireOptionImp(AProps, CleSujet, Sujet);
    EcrireOptionImp(AProps, CleCorps, Corps);
}

} // namespace orv
