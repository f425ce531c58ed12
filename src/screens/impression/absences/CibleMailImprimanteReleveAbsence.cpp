/*
 * Carries out one launch in two stages over the same report: paper copies when the mode asks for
 * them, then the mails. The paper stage borrows the report, changing its target and perhaps the
 * printable's student list, and gives both back before the mail stage prepares its documents. Both
 * stages find their students through the report's absence printable, which must exist before a
 * launch.
 */
#include "screens/impression/absences/CibleMailImprimanteReleveAbsence.h"

#include "printing/cibleemail/GestionnaireEmailRessource.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/Rapport.h"
#include "screens/impression/absences/ImprimableAbsenceReleve.h"

#include <QScopeGuard>

#include <stdexcept>
#include <vector>

namespace orv {

TImprimableAbsenceReleve& TCibleMailImprimanteReleveAbsence::Imprimable() const
{
    // The first printable of the right type wins. Callers use the reference unchecked, since a
    // report without one ends in the throw.
    for (int32_t i = 0; i < Rapport().NombreImprimables(); ++i)
        if (auto* imprimable = dynamic_cast<TImprimableAbsenceReleve*>(Rapport().GetImprimable(i)))
            return *imprimable;
    throw std::logic_error("the absence statements' mailing prints absence statements");
}

bool TCibleMailImprimanteReleveAbsence::RessourceDePage(int32_t ANumeroPage, uint32_t& ARessource,
                                                        TypeGenreRessourceGrilleImp& AGenre)
{
    ARessource = Imprimable().RessourceDePage(ANumeroPage);
    AGenre = TypeGenreRessourceGrilleImp::EleveImp;
    // Student 0 means that the page has no student, and the caller must not use ARessource.
    return ARessource != 0;
}

bool TCibleMailImprimanteReleveAbsence::Lancer()
{
    // The count is reset here so that a launch that stops early does not report the mails of the
    // previous one.
    Rapport().LibererPages();
    FNombreEnvoyes = 0;
    bool imprime = false;
    if (OptionsEmailOV().Mode != TypeModeEmail::impMail)
        imprime = ImprimerCopies();
    // Called on its own line: inside the || below, it would be skipped whenever copies had been
    // printed.
    const bool prepare = EnvoyerCourriers();
    return imprime || prepare;
}

bool TCibleMailImprimanteReleveAbsence::ImprimerCopies()
{
    TRapport& rapport = Rapport();
    TImprimableAbsenceReleve& imprimable = Imprimable();
    TCibleRapport* cible = rapport.CibleRapport();
    const TypeCibleRapport type = rapport.GetTypeCibleRapport();
    // A copy, because the list in the printable may be replaced below.
    const std::vector<uint32_t> tous = imprimable.ListeEleves();
    // Runs on each way out, exceptions and the empty list included. Without it the mails would be
    // prepared from the shortened list.
    const auto restaurer = qScopeGuard([&] {
        rapport.LibererPages();
        imprimable.SetListeEleves(tous);
        rapport.SetCibleRapport(cible, type);
    });
    rapport.SetCibleRapport(this, TypeCibleRapport::impCibleMail);
    rapport.TitreInfoProgression(QStringLiteral("Génération en cours..."));
    if (OptionsEmailOV().Mode == TypeModeEmail::impMailSinonImprimer) {
        // Only the statements that cannot be mailed.
        std::vector<uint32_t> restants;
        // With Alice reachable by mail and Bob and Carole not, restants holds Bob and Carole: two
        // statements go on paper.
        for (const uint32_t eleve : tous)
            if (OptionsEmailOV().RessourceATraiter(Base(), eleve, TypeGenreRessourceGrilleImp::EleveImp,
                                                   TypeCibleEmail::impCiblePourImpressionMail))
                restants.push_back(eleve);
        imprimable.SetListeEleves(std::move(restants));
    }
    if (imprimable.ListeEleves().empty())
        return false;
    // The qualified name runs the printer target's launch; a plain Lancer() would come back to
    // this class and start over.
    return TCibleRapportImprimante::Lancer();
}

bool TCibleMailImprimanteReleveAbsence::EnvoyerCourriers()
{
    if (!Envoi()) {
        TExceptionImpression::AfficherMessage(MsgEnvoiIndisponible());
        return false;
    }
    TGestionnaireEmailRessource gestionnaire(Base(), OptionsEmailOV(), TypeGenreRessourceGrilleImp::EleveImp,
                                             CarnetAdresses());
    // The result tells whether documents were made, not whether mails left: a cancelled grouping
    // returns true with the count still at 0.
    const bool prepare = PreparerDocuments(gestionnaire);
    // Settings cancelled while grouping the mails: nothing is sent.
    if (!prepare || !gestionnaire.ConstruireCourriers(*Envoi()))
        return prepare;
    Rapport().TitreInfoProgression(QStringLiteral("Envoi e-mails en cours ..."));
    // No value from the sending counts as 0 mails.
    FNombreEnvoyes = gestionnaire.EnvoyerTout(*Envoi()).value_or(0);
    return prepare;
}

} // namespace orv
