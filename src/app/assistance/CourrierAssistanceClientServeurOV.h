#pragma once
// TCourrierAssistanceClientServeurOV: the support mail sent from the running program, with the
// base in use (or another one the user picks) packed into a zip: the open base is saved first
// when the user wants, its annex folder added when he asks (its "Journaux" left out), and the
// users file, whose passwords are only scrambled, only when he agrees to a question that names
// it.
//
//   TContexteAssistance contexte;
//   contexte.Messagerie = &messagerie;
//   TCourrierAssistanceClientServeurOV::Lancer(contexte);   // true when a mail was sent
//
// Threads: the user-interface thread only.

#include "app/assistance/CourrierAssistanceOV.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TCourrierAssistanceClientServeurOV : public TCourrierAssistanceOV
{
public:
    explicit TCourrierAssistanceClientServeurOV(const TContexteAssistance& AContexte);
    ~TCourrierAssistanceClientServeurOV() override;

    void Init() override;

    // Checks the mail server, shows the dialog, packs the base and sends the mail; true when a
    // mail was sent.
    static bool Lancer(const TContexteAssistance& AContexte);

    // Whether the open base's file exists.
    bool BaseChargee();
    // The zip of FNomBase (ABaseOuverte: it is the open base) in the private folder; true when
    // it was written, FNomFichierZip then naming it.
    bool PreparerArchiveBase(bool ABaseOuverte);
    // The mail after the dialog closed with "Envoyer": the base packed when asked, then the mail.
    bool EnvoyerApresFiche();

    bool FAvecDocumentsJoints = false;

private:
    IAccesBasesArchives& Bases();
    Possede<IAccesBasesArchives> FBasesPropres;
};

} // namespace orv
