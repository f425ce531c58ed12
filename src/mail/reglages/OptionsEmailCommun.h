#pragma once
// TOptionsEmailCommun: what the user typed for e-mails kept between sessions: the named address
// book, a subject and a body per origin of the e-mail window, and the saved subject and body of
// course e-mails. The common print options keep its tree (the sub-tree "OptionsEmail" of
// TOptionsImpressionCommunOV, reached through the print catalogue) for the mail layer to read and
// write:
//
//   TOptionsEmailCommun o;
//   o.LireOptions(catalogue->OptionsImpressionCommunOV().OptionsEmail());
//   o.SetObjet(TOptionsEmailCommun::TypeOrigineEnvoiMail::OrigineFicheCours, "Cours du lundi");
//   o.EcrireOptions(catalogue->OptionsImpressionCommunOV().OptionsEmail());
//
// Keys, relative to that tree: "EmailsDestinataires" (the address book), then under
// "ContenuMailCommun" a group per origin ("ListeEtudiant", "ListeEnseignant", "FicheCours",
// "ListeSalle", "ListeIntervenant", "ListeAutre") with "Objet" and "Contenu", and the course
// e-mails' "ObjetCoursSansInfos", "ContenuCoursSansInfos", "IdentCoursSansInfos". A key absent
// leaves its field as it was.
//
// Threads: plain values; one thread at a time.
//
// `mail/reglages` holds the user's mail and Internet settings (`TypeParametresSmtp`,
// `TypeParametresProxy`), read and written under the user's root of the settings store (key
// "Software\Sarvex\Parametres SMTP", the older version's "Software\Sarvex\Internet" read when the
// program has none of its own); the other mail programs of Windows offer nothing on Linux. The
// password is kept through the program's cipher, which only hides it at a glance: the file is the
// user's alone (mode 0600) and the password is never traced.

#include "mail/reglages/TableEmailDestinataires.h"

#include <QString>

#include <array>
#include <cstdint>

namespace orv {

class TProprietes;

class TOptionsEmailCommun
{
public:
    enum class TypeOrigineEnvoiMail : uint8_t {
        OrigineListeEtudiant,
        OrigineListeEnseignant,
        OrigineFicheCours,
        OrigineListeSalle,
        OrigineListeIntervenant,
        OrigineListeAutre,
    };
    static constexpr size_t NombreOrigines = 6;

    TTableEmailDestinataires& ListeDestinataire() { return FListeDestinataire; }
    const TTableEmailDestinataires& ListeDestinataire() const { return FListeDestinataire; }

    QString Objet(TypeOrigineEnvoiMail AOrigine) const { return FInfosMail[size_t(AOrigine)].Objet; }
    QString Contenu(TypeOrigineEnvoiMail AOrigine) const { return FInfosMail[size_t(AOrigine)].Contenu; }
    void SetObjet(TypeOrigineEnvoiMail AOrigine, const QString& A) { FInfosMail[size_t(AOrigine)].Objet = A; }
    void SetContenu(TypeOrigineEnvoiMail AOrigine, const QString& A) { FInfosMail[size_t(AOrigine)].Contenu = A; }

    QString ObjetMailCoursSansInfos;
    QString ContenuMailCoursSansInfos;
    uint32_t IdentMailCoursSansInfos = 0;
    // Kept in memory only.
    bool FermetureApresEnvoi = false;

    void LireOptions(const TProprietes& AProps);
    void EcrireOptions(TProprietes& AProps) const;

private:
    struct TInfosMail
    {
        QString Objet;
        QString Contenu;
    };
    TTableEmailDestinataires FListeDestinataire;
    std::array<TInfosMail, NombreOrigines> FInfosMail;
};

} // namespace orv
