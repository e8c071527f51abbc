/*
 * Reads G-code one line at a time and appends a point to a growing list for each move it meets. A
 * line is split into words, the tool is settled from its first word, the axis, F and E values are
 * gathered in one pass, and each G word is then applied in turn with those same values. Codes for
 * units, plane and distance mode change only the state that later codes use, while motion codes
 * append a point and move the current position. Apart from reset(), nothing else moves that
 * position.
 */
#include "preview/gcode/GcodeParser.h"

#include "preview/gcode/GcodePreprocessorUtils.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

const float kNaNf = std::numeric_limits<float>::quiet_NaN();

// Whether a G code's text holds one of the digits 0 to 3.
bool holdsMotionDigit(const GcodeWord &code)
{
    for (int i = 0; i < code.size; ++i)
        if (code.text[i] >= '0' && code.text[i] <= '3')
            return true;
    return false;
}

} // namespace

GcodeParser::GcodeParser()
{
    reset();
}

void GcodeParser::reset()
{
    m_points.clear();
    m_points.shrink_to_fit();
    m_currentPoint = QVector3D(kNaNf, kNaNf, kNaNf);
    m_points.emplace_back(QVector3D(kNaNf, kNaNf, kNaNf));
    // With the flag down, the next line that has words starts again from tool 0, whatever tool
    // word was read last.
    m_toolWordSeen = false;
}

void GcodeParser::reserveForText(std::size_t bytes)
{
    // A move line is rarely shorter than 16 bytes; room not written to costs
    // address space only.
    m_points.reserve(bytes / 16 + 16);
}

PointSegment *GcodeParser::processWords(const QStringList &words)
{
    // Both this overload and processLine() refill m_lineWords, so words from an earlier line do
    // not outlive the next call.
    GcodePreprocessorUtils::toWords(words, m_lineWords);
    return processWords(m_lineWords);
}

PointSegment *GcodeParser::processLine(const char *begin, const char *end)
{
    m_lineWords.splitLine(begin, end);
    return processWords(m_lineWords);
}

PointSegment *GcodeParser::processWords(const GcodeWords &words)
{
    if (words.isEmpty())
        return nullptr;

    if (!m_toolWordSeen)
        m_toolIndex = 0;
    // A tool word counts only as the first word of a line, and it holds for later lines until
    // another one replaces it.
    const GcodeWord &first = words[0];
    if (first.equals("T1")) {
        m_toolWordSeen = true;
        m_toolWordIsT1 = true;
    } else if (first.equals("T0")) {
        m_toolWordSeen = true;
        m_toolWordIsT1 = false;
    }
    if (m_toolWordSeen)
        m_toolIndex = m_toolWordIsT1 ? 1 : 0;
    // A forced tool wins over the file's words: 1 gives index 0 and 2 gives index 1. Other values
    // leave the choice to the file.
    if (m_forcedTool == 1)
        m_toolIndex = 0;
    else if (m_forcedTool == 2)
        m_toolIndex = 1;

    const LineValues values = readLineValues(words);
    PointSegment *result = nullptr;
    bool anyCode = false;
    // The result of the last G word is the one returned, and the codes take effect from left to
    // right: in "G91 G1 X5" the move is already relative.
    for (const GcodeWord &w : words) {
        if (w.letter() != 'G')
            continue;
        anyCode = true;
        result = applyGCode(GcodeWord{w.text + 1, w.size - 1}, words, values);
    }
    // A line without a G word repeats the stored code, so "X10" after "G1 X5" is another straight
    // move.
    if (!anyCode && !m_lastMotionCode.empty())
        result = applyGCode(GcodeWord{m_lastMotionCode.data(), static_cast<int>(m_lastMotionCode.size())}, words,
                            values);
    return result;
}

GcodeParser::LineValues GcodeParser::readLineValues(const GcodeWords &words)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    LineValues v{nan, nan, nan, nan, nan};
    for (const GcodeWord &w : words) {
        switch (w.letter()) {
        case 'X':
            v.x = w.number();
            break;
        case 'Y':
            v.y = w.number();
            break;
        case 'Z':
            v.z = w.number();
            break;
        case 'F':
            // NaN marks a value not found yet, so the first positive one stays. "E-2" or "E0"
            // leaves it NaN, which later makes the move count as not extruding.
            if (std::isnan(v.f)) {
                const double f = w.number();
                if (f > 0)
                    v.f = f;
            }
            break;
        case 'E':
            if (std::isnan(v.e)) {
                const double e = w.number();
                if (e > 0)
                    v.e = e;
            }
            break;
        default:
            break;
        }
    }
    return v;
}

PointSegment *GcodeParser::applyGCode(GcodeWord code, const GcodeWords &words, const LineValues &values)
{
    // The target is worked out before the code is applied, and it is dropped unless the code turns
    // out to be a motion.
    QVector3D next = GcodePreprocessorUtils::applyAxisValues(m_currentPoint, values.x, values.y, values.z,
                                                             m_absoluteMode);
    // Strips one leading zero, so "01" matches "1", while a lone "0" is kept. The code was passed
    // by value, so the line's words do not change.
    if (code.size >= 2 && code.text[0] == '0') {
        ++code.text;
        --code.size;
    }

    m_lineF = static_cast<float>(values.f);
    m_lineE = static_cast<float>(values.e);
    bool extruding = !std::isnan(m_lineE);
    // The feed rate is kept in millimetres and survives lines without F: F100 in inch mode is
    // stored as 2540.
    if (!std::isnan(m_lineF))
        m_lastFeedRate = m_isMetric ? m_lineF : m_lineF * 25.4;

    PointSegment *result = nullptr;
    if (code.equals("1") || code.equals("0") || code.equals("38.2"))
        result = appendLinearPoint(next, extruding);
    else if (code.equals("2"))
        result = appendArcPoint(next, true, words);
    else if (code.equals("3"))
        result = appendArcPoint(next, false, words);
    else if (code.equals("17"))
        m_plane = XY;
    else if (code.equals("18"))
        m_plane = ZX;
    else if (code.equals("19"))
        m_plane = YZ;
    else if (code.equals("20"))
        m_isMetric = false;
    else if (code.equals("21"))
        m_isMetric = true;
    else if (code.equals("90"))
        m_absoluteMode = true;
    else if (code.equals("90.1"))
        m_absoluteIjkMode = true;
    else if (code.equals("91"))
        m_absoluteMode = false;
    else if (code.equals("91.1"))
        m_absoluteIjkMode = false;

    // Any code holding 0, 1, 2 or 3 becomes the modal code (so G92 does too,
    // and a following line without G then makes no point); kept as the
    // preview has always read files. The code may be a view of the modal
    // code itself, which assign() allows.
    if (holdsMotionDigit(code)
        && (m_lastMotionCode.size() != static_cast<std::size_t>(code.size)
            || std::memcmp(m_lastMotionCode.data(), code.text, static_cast<std::size_t>(code.size)) != 0))
        m_lastMotionCode.assign(code.text, static_cast<std::size_t>(code.size));
    return result;
}

PointSegment *GcodeParser::appendLinearPoint(const QVector3D &next, bool extruding)
{
    PointSegment &p = m_points.emplace_back(next);
    p.setIsExtruding(extruding);
    p.setIsMetric(m_isMetric);
    p.setToolIndex(m_toolIndex == 1 ? 1 : 0);
    p.setIsInfill(m_inInfill);
    p.setIsPerimeter(m_inPerimeter);
    p.setIsSkirt(m_inSkirt);
    p.setIsBuildColumn(m_inBuildColumn);
    p.setIsSupport(m_inSupport);
    // Takes the F of this line as written, NaN when there is none, unlike arcs, which use the
    // carried-over rate.
    p.setSpeed(m_lineF);
    p.setExtrusion(m_lineE);
    m_currentPoint = next;
    return &p;
}

PointSegment *GcodeParser::appendArcPoint(const QVector3D &next, bool clockwise, const GcodeWords &words)
{
    PointSegment &p = m_points.emplace_back(next);
    // m_currentPoint must still be the start of the arc here, since centre and radius are both
    // derived from it; it moves to the end point only afterwards.
    QVector3D center = GcodePreprocessorUtils::arcCenterFromWords(words, m_currentPoint, next,
                                                                  m_absoluteIjkMode, clockwise);
    double radius = GcodePreprocessorUtils::positiveWordValue(words, 'R');
    // Without a positive R the radius is the distance from start to centre within the arc plane:
    // differences of 3 and 4 give 5.
    if (std::isnan(radius)) {
        QVector3D a = GcodePreprocessorUtils::rotateIntoPlane(m_plane, m_currentPoint);
        QVector3D c = GcodePreprocessorUtils::rotateIntoPlane(m_plane, center);
        double dx = double(a.x()) - c.x();
        double dy = double(a.y()) - c.y();
        radius = std::sqrt(dx * dx + dy * dy);
    }
    p.setIsMetric(m_isMetric);
    p.setArcCenter(center);
    p.setArcRadius(radius);
    p.setArcClockwise(clockwise);
    p.setSpeed(static_cast<float>(m_lastFeedRate));
    p.setPlane(m_plane);
    m_currentPoint = next;
    return &p;
}
