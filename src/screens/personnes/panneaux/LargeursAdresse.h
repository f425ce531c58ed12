#pragma once
// The widths, in characters, of the fields of the two postal-address panels (edit and view) and
// the accessors both give their hosts: a width changed lays the panel out again, the same width
// does nothing.
//
//   class TPanneau : public TSXCustomSkinPanel, public TLargeursChampsAdresse { ... void LargeursChangees() override; };

namespace orv {

// The lines, the postcode, the town, the département, the country and the province.
struct TLargeursAdresse
{
    int Adresse = 32;
    int CodePostal = 8;
    int Ville = 19;
    int Departement = 28;
    int Pays = 19;
    int Province = 2;
};

class TLargeursChampsAdresse
{
public:
    int NbCaracteresAdresse() const { return FLargeurs.Adresse; }
    void SetNbCaracteresAdresse(int AValeur) { Changer(FLargeurs.Adresse, AValeur); }
    int NbCaracteresCodePostal() const { return FLargeurs.CodePostal; }
    void SetNbCaracteresCodePostal(int AValeur) { Changer(FLargeurs.CodePostal, AValeur); }
    int NbCaracteresVille() const { return FLargeurs.Ville; }
    void SetNbCaracteresVille(int AValeur) { Changer(FLargeurs.Ville, AValeur); }
    int NbCaracteresDepartement() const { return FLargeurs.Departement; }
    void SetNbCaracteresDepartement(int AValeur) { Changer(FLargeurs.Departement, AValeur); }
    int NbCaracteresPays() const { return FLargeurs.Pays; }
    void SetNbCaracteresPays(int AValeur) { Changer(FLargeurs.Pays, AValeur); }
    int NbCaracteresProvince() const { return FLargeurs.Province; }
    void SetNbCaracteresProvince(int AValeur) { Changer(FLargeurs.Province, AValeur); }

protected:
    explicit TLargeursChampsAdresse(const TLargeursAdresse& ALargeurs) : FLargeurs(ALargeurs) {}
    virtual ~TLargeursChampsAdresse() = default;
    TLargeursChampsAdresse(const TLargeursChampsAdresse&) = delete;
    TLargeursChampsAdresse& operator=(const TLargeursChampsAdresse&) = delete;

    const TLargeursAdresse& Largeurs() const { return FLargeurs; }
    // The panel laid out for the new widths.
    virtual void LargeursChangees() = 0;

private:
    void Changer(int& AChamp, int AValeur)
    {
        if (AChamp == AValeur)
            return;
        AChamp = AValeur;
        LargeursChangees();
    }

    TLargeursAdresse FLargeurs;
};

} // namespace orv
