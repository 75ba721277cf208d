#include "server/orvo_registration_script.h"

namespace orvo {
namespace {

// The class is written once by each of its two program identifiers and once under "CLSID".
// "CLSID" itself is shared by every class on the machine and never removed; the class's own key
// is replaced whole when registering and removed whole when unregistering.
constexpr std::u16string_view kScript = uR"(HKCR
{
	OrvoDiagnosticOCX.OrvoDiagnosticControl.1 = s 'OrvoDiagnosticControl Class'
	{
		CLSID = s '{CB734649-3B4B-4212-B960-16C1AF0F88D7}'
	}
	OrvoDiagnosticOCX.OrvoDiagnosticControl = s 'OrvoDiagnosticControl Class'
	{
		CLSID = s '{CB734649-3B4B-4212-B960-16C1AF0F88D7}'
		CurVer = s 'OrvoDiagnosticOCX.OrvoDiagnosticControl.1'
	}
	NoRemove CLSID
	{
		ForceRemove {CB734649-3B4B-4212-B960-16C1AF0F88D7} = s 'OrvoDiagnosticControl Class'
		{
			ProgID = s 'OrvoDiagnosticOCX.OrvoDiagnosticControl.1'
			VersionIndependentProgID = s 'OrvoDiagnosticOCX.OrvoDiagnosticControl'
			ForceRemove 'Programmable'
			InprocServer32 = s '%MODULE%'
			{
				val ThreadingModel = s 'Apartment'
			}
			ForceRemove 'Control'
			ForceRemove 'Insertable'
			ForceRemove 'ToolboxBitmap32' = s '%MODULE%, 102'
			'MiscStatus' = s '0'
			{
				'1' = s '131473'
			}
			'TypeLib' = s '{DA71568E-249B-488C-8E4D-2F163BD9021F}'
			'Version' = s '1.0'
		}
	}
}
)";

}  // namespace

std::u16string_view RegistrationScript() { return kScript; }

}  // namespace orvo
