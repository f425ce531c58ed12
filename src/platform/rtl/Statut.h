#pragma once
// TStatut: what a file, settings or stream function answers when it does not raise: success,
// or failure with the message that says why (French, for the user or the journal). The class
// is [[nodiscard]]: a caller that drops a failure without looking at it does not compile.
//
//   if (TStatut s = TMagasinReglages::Ecrire(racine, cle, nom, valeur); !s)
//       journal.EcrireMessageErreur(s.Message(), ...);
//   (void)TFile::Delete(chemin);     // a failure knowingly ignored says so
//
// Threads: a status belongs to its caller; nothing is kept per thread or per process.

#include <QString>

#include <utility>

namespace orv {

class [[nodiscard]] TStatut
{
public:
    // Success.
    TStatut() = default;
    static TStatut Succes() { return TStatut(); }
    // Failure; the message should not be empty.
    static TStatut Echec(QString AMessage)
    {
        TStatut s;
        s.FEchec = true;
        s.FMessage = std::move(AMessage);
        return s;
    }

    bool EstSucces() const { return !FEchec; }
    explicit operator bool() const { return !FEchec; }
    // Why it failed; empty on success.
    const QString& Message() const { return FMessage; }

private:
    bool FEchec = false;
    QString FMessage;
};

} // namespace orv
