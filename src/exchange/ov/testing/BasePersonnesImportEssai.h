#pragma once
// For tests and benches: the import base of BaseImportOVEssai.h with the real student, parent and
// student–parent tie services over its service list in place of the recording stand-in, every
// right granted, so that the students' and parents' kinds run as in the program. Helpers build
// the students, parents and ties a case starts from.
//
//   test::TBasePersonnesImportEssai p;
//   const uint32_t e = p.Eleve(u"Martin"_qs, u"Léa"_qs);
//   const uint32_t r = p.Parent(u"Martin"_qs, u"Paul"_qs);
//   p.Lien(e, r, 1);
//
// Threads: one thread, the test's.

#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>

namespace orv::test {

class TDroitsPersonnesEssai;

class TBasePersonnesImportEssai
{
public:
    TBasePersonnesImportEssai();
    ~TBasePersonnesImportEssai();
    TBasePersonnesImportEssai(const TBasePersonnesImportEssai&) = delete;
    TBasePersonnesImportEssai& operator=(const TBasePersonnesImportEssai&) = delete;

    // A student written in the table (no service), visible and extracted unless told.
    uint32_t Eleve(const QString& ANom, const QString& APrenom, TDateTime ANaissance = TDateTime(),
                   bool AVisibleEtExtrait = true);
    // A parent written in the table, with its first address line (parents of one name differ
    // by it).
    uint32_t Parent(const QString& ANom, const QString& APrenom, const QString& AAdresse1 = QString());
    // The tie of that level and kinship (0: none).
    uint32_t Lien(uint32_t AEleve, uint32_t AParent, uint32_t ANiveau, uint32_t ALienParente = 0);
    // The day of the school year, from 0 for its first date.
    TDateTime Jour(int32_t AJour) const;

    TBaseImportOVEssai B;
    IPtr<TDroitsPersonnesEssai> Droits;
};

} // namespace orv::test
