#pragma once
// IParametresPreferencesGenerales: what the general display page reads and writes of the
// connected user's settings: how weeks are numbered and whether confirmations are asked. Every
// setter stores at once. TParametresPreferencesGeneralesUtilisateur answers it over the user's
// settings of the open base; the tests answer it with a record in memory.
//
// Threads: the user-interface thread only.

namespace orv {

class TParametresUtilisateur;

struct IParametresPreferencesGenerales
{
    virtual ~IParametresPreferencesGenerales() = default;

    // True: the weeks keep their calendar numbers; false: they are numbered from 1.
    virtual bool AfficherSemainesCalendaires() const = 0;
    virtual void SetAfficherSemainesCalendaires(bool AValeur) = 0;
    virtual bool ConfirmerMessages() const = 0;
    virtual void SetConfirmerMessages(bool AValeur) = 0;
};

class TParametresPreferencesGeneralesUtilisateur final : public IParametresPreferencesGenerales
{
public:
    // AParametres outlives this object.
    explicit TParametresPreferencesGeneralesUtilisateur(TParametresUtilisateur& AParametres) : F(AParametres) {}

    bool AfficherSemainesCalendaires() const override;
    void SetAfficherSemainesCalendaires(bool AValeur) override;
    bool ConfirmerMessages() const override;
    void SetConfirmerMessages(bool AValeur) override;

private:
    TParametresUtilisateur& F;
};

} // namespace orv
