#pragma once

// Views a plain record as the ordered list of its fields, so that tests can
// check the number, order and types of the fields and their start values
// without naming each one. A structured binding only compiles when the
// pattern has exactly as many names as the record has fields.

#include "records/PrintFileInfo.h"
#include "records/PrintJobParameters.h"
#include "records/ProfileSettingValues.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Binding names for the fields of each record, in order.
#define FIELDS_0_TO_47 \
    f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, \
    f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, \
    f38, f39, f40, f41, f42, f43, f44, f45, f46, f47
#define FIELDS_48_TO_110 \
    f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61, f62, f63, f64, f65, \
    f66, f67, f68, f69, f70, f71, f72, f73, f74, f75, f76, f77, f78, f79, f80, f81, f82, f83, \
    f84, f85, f86, f87, f88, f89, f90, f91, f92, f93, f94, f95, f96, f97, f98, f99, f100, f101, \
    f102, f103, f104, f105, f106, f107, f108, f109, f110
#define PROFILE_SETTING_VALUES_FIELDS FIELDS_0_TO_47
#define PRINT_JOB_PARAMETERS_FIELDS FIELDS_0_TO_47, FIELDS_48_TO_110
#define PRINT_FILE_INFO_FIELDS \
    PRINT_JOB_PARAMETERS_FIELDS, \
    f111, f112, f113, f114, f115, f116, f117, f118, f119, f120, f121, f122

// Calls visit on each field in order. The fields go to one variadic call, not
// into a tuple: a tuple of 123 references instantiates templates for every
// prefix of it, most of these tests' compile time.
template <typename Visit, typename... Field>
void visitEach(Visit &visit, const Field &...field)
{
    (visit(field), ...);
}

#define DEFINE_FIELDS_OF(Record, FIELDS) \
    template <typename Visit> \
    void forEachField(const Record &record, Visit visit) \
    { \
        const auto &[FIELDS] = record; \
        visitEach(visit, FIELDS); \
    }

DEFINE_FIELDS_OF(PrintFileInfo, PRINT_FILE_INFO_FIELDS)
DEFINE_FIELDS_OF(PrintJobParameters, PRINT_JOB_PARAMETERS_FIELDS)
DEFINE_FIELDS_OF(ProfileSettingValues, PROFILE_SETTING_VALUES_FIELDS)

// One letter per field type: T text, L list of texts, i 32-bit integer,
// d double, b flag, A row of texts, M and F the flag groups of PrintFileInfo.
inline char kindOf(const QString &) { return 'T'; }
inline char kindOf(const QStringList &) { return 'L'; }
inline char kindOf(const qint32 &) { return 'i'; }
inline char kindOf(const double &) { return 'd'; }
inline char kindOf(const bool &) { return 'b'; }
template <std::size_t N>
char kindOf(const std::array<QString, N> &) { return 'A'; }
inline char kindOf(const PrintFileInfo::ModeFlags &) { return 'M'; }
inline char kindOf(const PrintFileInfo::FanFlags &) { return 'F'; }

// Whether a field holds the general start value: empty, zero or false.
inline bool isBlank(const QString &text) { return text.isEmpty(); }
inline bool isBlank(const QStringList &list) { return list.isEmpty(); }
inline bool isBlank(qint32 number) { return number == 0; }
inline bool isBlank(double number) { return number == 0; }
inline bool isBlank(bool flag) { return !flag; }
template <std::size_t N>
bool isBlank(const std::array<QString, N> &) { return true; } // checked by position
inline bool isBlank(const PrintFileInfo::ModeFlags &flags)
{
    return !flags.dualNozzleMode && !flags.basicMode && !flags.chamberHeating;
}
inline bool isBlank(const PrintFileInfo::FanFlags &flags)
{
    return !flags.fanP3On && !flags.fanP1On && flags.fanP5Mode == 0;
}

template <typename Record>
QString fieldKinds(const Record &record)
{
    QString kinds;
    forEachField(record, [&](const auto &field) { kinds.append(QLatin1Char(kindOf(field))); });
    return kinds;
}

// Zero-based positions of the fields that do not hold their start value.
template <typename Record>
QList<int> nonBlankFields(const Record &record)
{
    QList<int> positions;
    int position = 0;
    forEachField(record, [&](const auto &field) {
        if (!isBlank(field))
            positions.append(position);
        ++position;
    });
    return positions;
}
